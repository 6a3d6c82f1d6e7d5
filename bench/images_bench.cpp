// Image-to-PDF jobs against img2pdf, and JPEG jobs against the raw copy of
// the same bytes with cat: photos pass through unchanged, screenshots and
// TIFF pages are decoded, laid on white and PNG-encoded. Our jobs fsync and
// re-read every page before publishing; the cat figures are given both
// without and with a sync of the copy.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "harness.h"
#include "real_images.h"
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
  std::vector<std::string> commands = {ShellQuote(context.cli) + " images2pdf " + q + Joined(images)};
  if (HaveCommand("img2pdf")) commands.push_back("img2pdf -o " + q + Joined(images));
  const std::vector<ProcessFigures> figures = MeasureInTurn(context.runs, commands, out);
  table.AddProcesses(name, "nolvane images2pdf", figures[0], "img2pdf",
                     figures.size() > 1 ? figures[1] : ProcessFigures{});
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

// Frames that take the decoding path, as processes beside img2pdf: the
// wallpapers with an alpha channel (img2pdf keeps it as a soft mask, we lay
// them on white) and the opaque ones saved as BMP files.
void ReencodedWallpapers(const Context& context, Table& table) {
  std::vector<std::string> alpha, bmp;
  for (const auto& png : RealWallpapers(context)) {
    if (png.has_alpha) {
      alpha.push_back(png.path);
      continue;
    }
    bmp.push_back((context.work / ("wallpaper-" + std::to_string(bmp.size()) + ".bmp")).string());
    if (!fs::exists(bmp.back())) nvtest::CommandSucceeds("convert " + ShellQuote(png.path) + " " + ShellQuote(bmp.back()));
  }
  if (alpha.empty()) {
    std::fprintf(stderr, "images-reencoded: skipped (needs %s or apt-get download)\n", kRealWallpaperPackage);
    return;
  }
  ProcessesAgainstImg2pdf(context, table, std::to_string(alpha.size()) + " RGBA wallpaper PNGs", alpha);
  if (HaveCommand("convert")) {
    ProcessesAgainstImg2pdf(context, table, std::to_string(bmp.size()) + " wallpapers as BMP", bmp);
  }
}

const WorkloadRegistrar jpeg_photos{{"images-jpeg", JpegPhotos}};
const WorkloadRegistrar png_screenshots{{"images-png", PngScreenshots}};
const WorkloadRegistrar tiff_pages{{"images-tiff", TiffPages}};
const WorkloadRegistrar photo_pngs{{"images-photos", PhotoPngs}};
const WorkloadRegistrar screenshot_pngs{{"images-screenshots", ScreenshotPngs}};
const WorkloadRegistrar reencoded{{"images-reencoded", ReencodedWallpapers}};

}  // namespace
}  // namespace bench
