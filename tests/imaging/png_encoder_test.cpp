// The PNG encoder of decoded frames: what libpng reads back from it is the
// rows it was given, and its row filters are those libpng's own adaptive
// choice writes (only the compressor differs from libpng's).
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <random>
#include <string>
#include <vector>

#include "imagejobs/png_stream_page.h"
#include "imaging/png_encoder.h"
#include "samples/image_files.h"

namespace {

struct Rows {
  uint32_t width = 0, height = 0;
  std::vector<uint8_t> bgr;
};

// Noise, gradients and flat runs side by side, so that every filter type
// wins on some rows.
Rows MixedRows(uint32_t width, uint32_t height, uint32_t seed) {
  Rows rows{width, height, std::vector<uint8_t>(size_t{width} * height * 3)};
  std::minstd_rand noise(seed);
  for (uint32_t y = 0; y < height; ++y) {
    for (uint32_t x = 0; x < width; ++x) {
      uint8_t* p = &rows.bgr[(size_t{y} * width + x) * 3];
      const uint32_t band = (y / 5 + seed) % 4;
      for (int c = 0; c < 3; ++c) {
        const uint32_t value = band == 0   ? noise()
                               : band == 1 ? x * (c + 3) + y
                               : band == 2 ? (x + 2 * y) * (c + 1) / 3 + noise() % 3
                                           : (x / 7 % 2) * 200 + c;
        p[c] = static_cast<uint8_t>(value);
      }
    }
  }
  return rows;
}

std::vector<uint8_t> Encode(const Rows& rows, uint32_t rows_per_write) {
  nv::imaging::PngEncoder encoder;
  EXPECT_TRUE(encoder.Begin(rows.width, rows.height));
  const size_t stride = size_t{rows.width} * 3;
  for (uint32_t first = 0; first < rows.height; first += rows_per_write) {
    const uint32_t count = std::min(rows_per_write, rows.height - first);
    EXPECT_TRUE(encoder.WriteRows(&rows.bgr[first * stride], count, stride));
  }
  EXPECT_TRUE(encoder.Finish());
  return {encoder.bytes().begin(), encoder.bytes().end()};
}

// libpng's reading of the file as B, G, R rows; empty when it refuses it.
std::vector<uint8_t> DecodedByLibpng(const std::vector<uint8_t>& png) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return {};
  image.format = PNG_FORMAT_BGR;
  std::vector<uint8_t> bgr(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, bgr.data(), 0, nullptr)) bgr.clear();
  png_image_free(&image);
  return bgr;
}

// The filtered rows (each led by its filter type) inside a PNG's IDAT data.
std::vector<uint8_t> FilteredRows(const std::vector<uint8_t>& png, const Rows& rows) {
  nv::PngImageData data;
  EXPECT_EQ(nv::FindPngImageData(png, rows.width, rows.height, data), NV_OK);
  std::vector<uint8_t> compressed;
  for (const auto chunk : data.idat_chunks) compressed.insert(compressed.end(), chunk.begin(), chunk.end());
  std::vector<uint8_t> filtered((size_t{rows.width} * 3 + 1) * rows.height);
  uLongf length = filtered.size();
  EXPECT_EQ(uncompress(filtered.data(), &length, compressed.data(), compressed.size()), Z_OK);
  EXPECT_EQ(length, filtered.size());
  return filtered;
}

// The same rows written by the test images' libpng writer, which leaves
// libpng's adaptive filter choice on.
std::vector<uint8_t> EncodedByLibpng(const Rows& rows) {
  nvtest::Picture picture{static_cast<int>(rows.width), static_cast<int>(rows.height), {}};
  for (size_t at = 0; at < rows.bgr.size(); at += 3) {
    picture.pixels.push_back({rows.bgr[at + 2], rows.bgr[at + 1], rows.bgr[at], 255});
  }
  const std::string png = nvtest::PngFile(picture);
  return {png.begin(), png.end()};
}

struct Shape {
  const char* name;
  uint32_t width, height, rows_per_write;
};
const Shape kShapes[] = {
    {"one pixel", 1, 1, 16},         {"one column", 1, 41, 16},     {"two wide", 2, 23, 16},
    {"three wide", 3, 19, 7},        {"odd width", 17, 37, 16},     {"row at a time", 301, 45, 1},
    {"whole at once", 1001, 29, 29}, {"beyond one IDAT chunk", 2049, 40, 16},
    {"several compressed slices", 700, 300, 16},
};

TEST(PngEncoder, LibpngReadsBackTheRowsOfEveryShape) {
  for (const auto& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    const Rows rows = MixedRows(shape.width, shape.height, shape.width);
    const auto png = Encode(rows, shape.rows_per_write);
    EXPECT_EQ(DecodedByLibpng(png), rows.bgr);
  }
}

TEST(PngEncoder, ChoosesTheRowFiltersLibpngChooses) {
  std::vector<int> rows_of_type(5);
  for (const auto& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    const Rows rows = MixedRows(shape.width, shape.height, shape.height);
    const auto ours = FilteredRows(Encode(rows, shape.rows_per_write), rows);
    ASSERT_EQ(ours, FilteredRows(EncodedByLibpng(rows), rows));
    for (size_t at = 0; at < ours.size(); at += size_t{rows.width} * 3 + 1) ++rows_of_type.at(ours[at]);
  }
  for (int type = 0; type < 5; ++type) EXPECT_GT(rows_of_type[type], 0) << "filter type " << type;
}

TEST(PngEncoder, RefusesRowsAfterAFailedBegin) {
  nv::imaging::PngEncoder encoder;
  EXPECT_FALSE(encoder.Begin(0, 5));
  const uint8_t row[3] = {};
  EXPECT_FALSE(encoder.WriteRows(row, 1, 3));
  EXPECT_FALSE(encoder.Finish());
}

}  // namespace
