// Image-to-PDF jobs against img2pdf, and JPEG jobs against the raw copy of
// the same bytes with cat: photos pass through unchanged, screenshots and
// TIFF pages are decoded, laid on white and PNG-encoded. Our jobs fsync and
// re-read every page before publishing; the cat figures are given both
// without and with a sync of the copy.
#include <png.h>

#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "harness.h"
#include "nolvane.h"
#include "samples/image_files.h"

namespace bench {
namespace {

namespace fs = std::filesystem;
using nvtest::Picture;

// Smooth light with grain, like a camera picture: it compresses like one.
Picture Photo(int width, int height, uint32_t seed) {
  Picture picture{width, height, std::vector<nvtest::Rgba>(static_cast<size_t>(width) * height)};
  std::minstd_rand noise(seed);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int grain = static_cast<int>(noise() % 24) - 12;
      auto channel = [&](int base) { return static_cast<uint8_t>(std::clamp(base + grain, 0, 255)); };
      picture.at(x, y) = {channel(80 + x * 120 / width), channel(60 + y * 150 / height),
                          channel(140 + ((x / 90 + y / 70 + static_cast<int>(seed)) % 3) * 30), 255};
    }
  }
  return picture;
}

// Flat panels, rules and text-like runs, like a screen grab.
Picture Screenshot(int width, int height, uint32_t seed) {
  Picture picture{width, height, std::vector<nvtest::Rgba>(static_cast<size_t>(width) * height, {246, 246, 246, 255})};
  std::minstd_rand words(seed);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      nvtest::Rgba& p = picture.at(x, y);
      if (y < 40) p = {40, 44, 52, 255};
      else if (x < 260) p = {232, 234, 238, 255};
      if (y % 22 < 12 && y > 60 && x > 300 && x < width - 80 && (x / 7 + y / 22 + seed) % 9 != 0 && words() % 5 < 3) {
        p = {30, 30, 30, 255};
      }
    }
  }
  return picture;
}

std::vector<std::string> WriteFiles(const Context& context, const std::string& stem, const std::string& extension,
                                    int count, int distinct, const std::function<std::string(int)>& make) {
  std::vector<std::string> bytes;
  for (int i = 0; i < distinct; ++i) bytes.push_back(make(i));
  std::vector<std::string> paths;
  for (int i = 0; i < count; ++i) {
    paths.push_back((context.work / (stem + std::to_string(i) + extension)).string());
    nvtest::WriteBytes(paths.back(), bytes[i % distinct]);
  }
  return paths;
}

std::string Joined(const std::vector<std::string>& paths) {
  std::string text;
  for (const auto& path : paths) text += " " + ShellQuote(path);
  return text;
}

std::function<void()> Removing(const fs::path& output) {
  return [output] { fs::remove(output); };
}

double InProcessJob(const Context& context, const fs::path& out, const std::vector<std::string>& images) {
  return MedianMs(
      context.runs,
      [&] {
        int32_t job = 0;
        NV_BeginImagePDF(out.c_str(), &job);
        for (const auto& image : images) NV_AddImageFile(job, image.c_str());
        if (NV_FinishImagePDF(job) != NV_OK) NV_AbortImagePDF(job);
      },
      Removing(out));
}

// The begin and the adds alone, without the finish's sync and check; each
// run's job is aborted before the next, outside the timing.
double InProcessAdds(const Context& context, const fs::path& out, const std::vector<std::string>& images) {
  int32_t job = 0;
  const double ms = MedianMs(
      context.runs,
      [&] {
        NV_BeginImagePDF(out.c_str(), &job);
        for (const auto& image : images) NV_AddImageFile(job, image.c_str());
      },
      [&] {
        NV_AbortImagePDF(job);
        fs::remove(out);
      });
  NV_AbortImagePDF(job);
  return ms;
}

// Runs our job in process and as the CLI beside img2pdf on the same files.
void CompareWithImg2pdf(const Context& context, Table& table, const std::string& name,
                        const std::vector<std::string>& images) {
  const fs::path out = context.work / "images-out.pdf";
  const double call = InProcessJob(context, out, images);
  const double cli = MedianCommandMs(context.runs, ShellQuote(context.cli) + " images2pdf " + ShellQuote(out.string()) + Joined(images),
                                     Removing(out));
  const double img2pdf = HaveCommand("img2pdf")
                             ? MedianCommandMs(context.runs, "img2pdf -o " + ShellQuote(out.string()) + Joined(images), Removing(out))
                             : std::nan("");
  table.Add(name, "NV_*ImagePDF (in process)", call, "img2pdf", img2pdf);
  table.Add(name, "nolvane images2pdf (process)", cli, "img2pdf", img2pdf);
}

void JpegPhotos(const Context& context, Table& table) {
  const auto images = WriteFiles(context, "photo-", ".jpg", 200, 20, [](int i) {
    return nvtest::JpegFile(Photo(1728, 1152, static_cast<uint32_t>(i)), nvtest::JpegKind::kColour, 88);
  });
  const std::string name = "200 JPEG photos (2 MP) -> PDF";
  CompareWithImg2pdf(context, table, name, images);
  const fs::path out = context.work / "images-out.pdf";
  const double call = InProcessJob(context, out, images);
  const fs::path copy = context.work / "cat-out";
  const double cat = MedianCommandMs(context.runs, "cat" + Joined(images) + " > " + ShellQuote(copy.string()), Removing(copy));
  const double cat_sync = MedianCommandMs(
      context.runs, "cat" + Joined(images) + " > " + ShellQuote(copy.string()) + " && sync " + ShellQuote(copy.string()),
      Removing(copy));
  table.Add(name, "NV_*ImagePDF (in process)", call, "cat (raw copy)", cat);
  table.Add(name, "NV_*ImagePDF (in process)", call, "cat + sync of the copy", cat_sync);
  table.Add(name, "begin + 200 adds (no finish)", InProcessAdds(context, out, images), "cat (raw copy)", cat);
}

void PngScreenshots(const Context& context, Table& table) {
  const auto opaque = WriteFiles(context, "shot-", ".png", 50, 5, [](int i) {
    return nvtest::PngFile(Screenshot(1920, 1080, static_cast<uint32_t>(i)));
  });
  CompareWithImg2pdf(context, table, "50 PNG screenshots 1920x1080 RGB", opaque);
  const auto alpha = WriteFiles(context, "shot-alpha-", ".png", 50, 5, [](int i) {
    return nvtest::PngFile(Screenshot(1920, 1080, static_cast<uint32_t>(i)), {.colour = nvtest::PngOptions::Colour::kRgba});
  });
  CompareWithImg2pdf(context, table, "50 PNG screenshots 1920x1080 RGBA", alpha);
}

// img2pdf as a process beside ours, with peak memory and output size.
void ProcessesAgainstImg2pdf(const Context& context, Table& table, const std::string& name,
                             const std::vector<std::string>& images) {
  const fs::path out = context.work / "images-out.pdf";
  const std::string q = ShellQuote(out.string());
  table.AddProcesses(name, "nolvane images2pdf",
                     MeasureCommand(context.runs, ShellQuote(context.cli) + " images2pdf " + q + Joined(images), out),
                     "img2pdf",
                     HaveCommand("img2pdf") ? MeasureCommand(context.runs, "img2pdf -o " + q + Joined(images), out)
                                            : ProcessFigures{});
}

// 30 opaque RGB photos from 0.1 to 15 megapixels (3:2, sizes in a
// geometric series), as a camera or an editor saves them.
void PhotoPngs(const Context& context, Table& table) {
  constexpr int kCount = 30;
  const auto images = WriteFiles(context, "photo-png-", ".png", kCount, kCount, [](int i) {
    const double megapixels = 0.1 * std::pow(150.0, i / double(kCount - 1));
    const int height = static_cast<int>(std::sqrt(megapixels * 1e6 / 1.5));
    return nvtest::PngFile(Photo(height * 3 / 2, height, static_cast<uint32_t>(i)));
  });
  ProcessesAgainstImg2pdf(context, table, "30 RGB photo PNGs 0.1-15 MP", images);
}

void ScreenshotPngs(const Context& context, Table& table) {
  const int sizes[][2] = {{1366, 768}, {1920, 1080}, {2560, 1440}, {3840, 2160}, {1280, 1024}};
  const auto images = WriteFiles(context, "screen-png-", ".png", 30, 30, [&](int i) {
    const auto& size = sizes[i % 5];
    return nvtest::PngFile(Screenshot(size[0], size[1], static_cast<uint32_t>(i)));
  });
  ProcessesAgainstImg2pdf(context, table, "30 RGB screenshot PNGs", images);
}

void TiffPages(const Context& context, Table& table) {
  const auto images = WriteFiles(context, "scan-", ".tif", 2, 2, [&](int i) {
    std::vector<Picture> pages;
    for (int p = 0; p < 10; ++p) pages.push_back(Screenshot(1240, 1754, static_cast<uint32_t>(10 * i + p)));
    return nvtest::TiffFile(pages, false, (context.work / "scratch.tif").string());
  });
  CompareWithImg2pdf(context, table, "20 TIFF pages (2 files, 1240x1754, LZW)", images);
}

// The encoder's zlib settings, measured on what decoded pages look like:
// libpng with every row filter, as the imaging module runs it.
bool EncodeGuarded(png_structp png, png_infop info, std::vector<png_bytep>& rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_write_info(png, info);
  png_write_image(png, rows.data());
  png_write_end(png, info);
  return true;
}

size_t EncodedSize(const std::vector<uint8_t>& rgb, int width, int height, int level, int strategy) {
  std::string out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(png, &out, [](png_structp p, png_bytep data, size_t length) {
    static_cast<std::string*>(png_get_io_ptr(p))->append(reinterpret_cast<char*>(data), length);
  }, nullptr);
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_ALL_FILTERS);
  png_set_compression_level(png, level);
  png_set_compression_strategy(png, strategy);
  std::vector<png_bytep> rows;
  for (int y = 0; y < height; ++y) rows.push_back(const_cast<png_bytep>(&rgb[static_cast<size_t>(y) * width * 3]));
  const bool done = EncodeGuarded(png, info, rows);
  png_destroy_write_struct(&png, &info);
  return done ? out.size() : 0;
}

void PngEncoderSettings(const Context& context, Table& table) {
  const struct {
    const char* name;
    Picture picture;
  } inputs[] = {{"screenshot 1920x1080", Screenshot(1920, 1080, 1)}, {"photo 1728x1152", Photo(1728, 1152, 1)}};
  const struct {
    const char* name;
    int level, strategy;
  } settings[] = {{"level 1", 1, 0}, {"level 2", 2, 0}, {"level 3", 3, 0}, {"level 1 filtered", 1, 1},
                  {"level 2 filtered", 2, 1}, {"RLE", 1, 3}};
  for (const auto& input : inputs) {
    std::vector<uint8_t> rgb;
    for (const auto& p : input.picture.pixels) rgb.insert(rgb.end(), {p.r, p.g, p.b});
    const int w = input.picture.width, h = input.picture.height;
    size_t reference_size = 0;
    const double reference = MedianMs(context.runs, [&] { reference_size = EncodedSize(rgb, w, h, 6, 0); });
    for (const auto& setting : settings) {
      size_t size = 0;
      const double ms = MedianMs(context.runs, [&] { size = EncodedSize(rgb, w, h, setting.level, setting.strategy); });
      table.Add(std::string("PNG encode ") + input.name, std::string(setting.name) + ", " + std::to_string(size / 1024) + " KiB",
                ms, "level 6, " + std::to_string(reference_size / 1024) + " KiB", reference);
    }
  }
}

const WorkloadRegistrar jpeg_photos{{"images-jpeg", JpegPhotos}};
const WorkloadRegistrar png_screenshots{{"images-png", PngScreenshots}};
const WorkloadRegistrar tiff_pages{{"images-tiff", TiffPages}};
const WorkloadRegistrar photo_pngs{{"images-photos", PhotoPngs}};
const WorkloadRegistrar screenshot_pngs{{"images-screenshots", ScreenshotPngs}};
const WorkloadRegistrar png_settings{{"images-png-settings", PngEncoderSettings}};

}  // namespace
}  // namespace bench
