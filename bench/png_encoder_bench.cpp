// The PNG encoder of decoded frames alone, in process, on real pictures:
// the wallpapers laid on white and rendered text pages, against the encoder
// it replaced (libpng, every row filter, zlib level 2), each setting timed
// in turn within every round. Rates are megabytes of 24-bit pixels a second;
// sizes are the whole PNG against the replaced encoder's.
#include <png.h>

#include <algorithm>
#include <chrono>
#include <csetjmp>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "harness.h"
#include "imagejobs/composite_over_white.h"
#include "imaging/png_encoder.h"
#include "real_document.h"
#include "real_images.h"

namespace bench {
namespace {

// One decoded picture as B, G, R rows packed without padding: both encoders below step by width *
// 3 bytes, so padded rows would come out sheared.
struct Frame {
  uint32_t width = 0, height = 0;
  std::vector<uint8_t> bgr;
};

// libpng's reading as B, G, R, A, laid on white as a job does it.
bool DecodeOverWhite(const std::string& path, Frame& frame) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  // The format must be set before PNG_IMAGE_SIZE, which derives the buffer size from it: at 4
  // bytes a pixel, 100 x 50 pixels need 20000 bytes. Colour is not multiplied by alpha in this
  // format, hence kStraight below.
  image.format = PNG_FORMAT_BGRA;
  std::vector<uint8_t> bgra(PNG_IMAGE_SIZE(image));
  const bool read = png_image_finish_read(&image, nullptr, bgra.data(), 0, nullptr) != 0;
  png_image_free(&image);
  if (!read) return false;
  frame.width = image.width;
  frame.height = image.height;
  frame.bgr.resize(size_t{image.width} * image.height * 3);
  nv::CompositeOverWhite(bgra.data(), frame.bgr.data(), size_t{image.width} * image.height,
                         nv::imaging::Alpha::kStraight);
  return true;
}

// libpng reports an error by longjmp, which lands at the setjmp here and becomes false. The output
// vector and the libpng structs belong to the caller, so they are still released after a jump.
bool EncodeWithLibpngGuarded(png_structp png, png_infop info, const Frame& frame) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_write_info(png, info);
  // Rows arrive as B, G, R while PNG stores R, G, B. libpng swaps them in its own copy of the row,
  // so the frame stays unchanged for the next encoder.
  png_set_bgr(png);
  for (uint32_t y = 0; y < frame.height; ++y) {
    png_write_row(png, const_cast<uint8_t*>(&frame.bgr[size_t{y} * frame.width * 3]));
  }
  png_write_end(png, info);
  return true;
}

// The replaced encoder: libpng with every row filter and zlib level 2.
size_t EncodeWithLibpng(const Frame& frame) {
  std::vector<uint8_t> out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(png, &out, [](png_structp p, png_bytep data, size_t length) {
    auto* bytes = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(p));
    bytes->insert(bytes->end(), data, data + length);
  }, nullptr);
  png_set_IHDR(png, info, frame.width, frame.height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_ALL_FILTERS);
  png_set_compression_level(png, 2);
  png_set_compression_buffer_size(png, 65536);
  const bool done = EncodeWithLibpngGuarded(png, info, frame);
  png_destroy_write_struct(&png, &info);
  // A failed encode counts as 0 bytes, not as the part already written.
  return done ? out.size() : 0;
}

// Ours, fed in strips of 16 rows as a job feeds it.
size_t EncodeWithOurs(const Frame& frame, int level) {
  nv::imaging::PngEncoder encoder({level});
  const size_t stride = size_t{frame.width} * 3;
  if (!encoder.Begin(frame.width, frame.height)) return 0;
  for (uint32_t first = 0; first < frame.height; first += 16) {
    // The last strip takes what is left: 1080 rows make 67 strips of 16 and one of 8.
    if (!encoder.WriteRows(&frame.bgr[first * stride], std::min(16u, frame.height - first), stride)) return 0;
  }
  return encoder.Finish() ? encoder.bytes().size() : 0;
}

// One encoder with its results: ms gains one total over all frames per round, while bytes restarts
// each round and so ends as the last round's size.
struct Setting {
  std::string name;
  std::function<size_t(const Frame&)> encode;
  std::vector<double> ms;
  size_t bytes = 0;
};

// Adds one row per libdeflate level, each against the same time of the replaced encoder. Needs at
// least one round, since the median reads an element of ms.
void CompareEncoders(const Context& context, Table& table, const std::string& name,
                     const std::vector<Frame>& frames) {
  if (frames.empty()) return;
  std::vector<Setting> settings;
  // Must stay first: the results below take the front entry as the baseline and start their loop
  // at 1.
  settings.push_back({"libpng + zlib 2 (replaced)", EncodeWithLibpng, {}, 0});
  for (const int level : {1, 2, 3, 6}) {
    settings.push_back({"ours, libdeflate " + std::to_string(level),
                        [level](const Frame& frame) { return EncodeWithOurs(frame, level); }, {}, 0});
  }
  double megabytes = 0;
  for (const auto& frame : frames) megabytes += frame.bgr.size() / 1e6;
  // Taking the settings in turn spreads a slowdown of the machine over them all instead of
  // charging it to one.
  for (int round = 0; round < context.runs; ++round) {
    for (auto& setting : settings) {
      const auto start = std::chrono::steady_clock::now();
      setting.bytes = 0;
      for (const auto& frame : frames) setting.bytes += setting.encode(frame);
      setting.ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
  }
  // Sorts a copy, so the recorded order stays; an even count gives the upper middle value, index 2
  // of 4.
  auto median = [](std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
  };
  const Setting& replaced = settings.front();
  const double replaced_ms = median(replaced.ms);
  char label[96];
  std::snprintf(label, sizeof label, "%s, %.0f MB/s", replaced.name.c_str(), megabytes / replaced_ms * 1e3);
  for (size_t i = 1; i < settings.size(); ++i) {
    const double ms = median(settings[i].ms);
    char ours[96];
    // 50 MB in 250 ms gives 50 / 250 * 1000 = 200 MB/s; a size of 95 against 100 prints as -5.0%.
    std::snprintf(ours, sizeof ours, "%s %.0f MB/s %+.1f%%", settings[i].name.c_str(), megabytes / ms * 1e3,
                  (double(settings[i].bytes) / replaced.bytes - 1) * 100);
    table.Add(name, ours, ms, label, replaced_ms);
  }
}

// Pictures that cannot be decoded are dropped, so the counts in the table names are of frames
// really timed.
std::vector<Frame> Decoded(const std::vector<std::string>& paths) {
  std::vector<Frame> frames;
  for (const auto& path : paths) {
    Frame frame;
    if (DecodeOverWhite(path, frame)) frames.push_back(std::move(frame));
  }
  return frames;
}

// Text pages as a screen shows them: pages of the real manual at 150 dpi.
std::vector<std::string> RenderedTextPages(const Context& context) {
  const auto manual = RealManual(context);
  if (!manual || !HaveCommand("pdftoppm")) return {};
  const std::string stem = (context.work / "text-page").string();
  // Eight pages, 20 to 27. The exit status is not looked at; the folder scan below decides what
  // there is to encode.
  nvtest::CommandSucceeds("pdftoppm -png -r 150 -f 20 -l 27 " + ShellQuote(*manual) + " " + ShellQuote(stem));
  std::vector<std::string> paths;
  for (const auto& entry : std::filesystem::directory_iterator(context.work)) {
    if (entry.path().filename().string().starts_with("text-page")) paths.push_back(entry.path().string());
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

// Without wallpapers the text pages are still measured, as CompareEncoders returns at once for an
// empty list.
void PngEncoders(const Context& context, Table& table) {
  const auto wallpapers = RealWallpapers(context);
  if (wallpapers.empty()) {
    std::fprintf(stderr, "images-encoder: wallpapers skipped (needs %s or apt-get download)\n", kRealWallpaperPackage);
  }
  std::vector<std::string> paths;
  for (const auto& png : wallpapers) paths.push_back(png.path);
  const auto frames = Decoded(paths);
  CompareEncoders(context, table, "PNG encode " + std::to_string(frames.size()) + " wallpapers", frames);
  const auto pages = Decoded(RenderedTextPages(context));
  CompareEncoders(context, table, "PNG encode " + std::to_string(pages.size()) + " text pages 150dpi", pages);
}

const WorkloadRegistrar png_encoders{{"images-encoder", PngEncoders}};

}  // namespace
}  // namespace bench
