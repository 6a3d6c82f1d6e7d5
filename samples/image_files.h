// Image files built in code for the image-job tests and benchmarks: JPEGs
// through TurboJPEG, PNGs through libpng, TIFFs through libtiff or byte by
// byte (BMPs: bmp_files.h). Pixels are straight-alpha RGBA unless said.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace nvtest {

struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 255;
  bool operator==(const Rgba&) const = default;
};

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<Rgba> pixels;  // rows top to bottom
  Rgba& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Rgba& at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// A deterministic pattern: gradients, a few hard edges, and (with_alpha)
// opaque, transparent and half-transparent regions.
Picture PatternPicture(int width, int height, bool with_alpha, uint32_t seed = 1);

// The picture composited over white, as the library promises.
Picture OverWhite(const Picture& picture);

enum class JpegKind { kColour, kGray, kProgressive, kCmyk };
std::string JpegFile(const Picture& picture, JpegKind kind = JpegKind::kColour, int quality = 90);

struct PngOptions {
  enum class Colour { kRgb, kRgba, kGray, kGrayAlpha, kPalette } colour = Colour::kRgb;
  int bit_depth = 8;              // 16 for 16-bit samples (values are v * 257)
  bool interlaced = false;
  size_t idat_chunk_size = 8192;  // small values give many IDAT chunks
  bool ancillary_chunks = false;  // tEXt, gAMA and tIME before the data
};
// For gray and palette the picture's pixels must already be gray or use
// at most 256 colours.
std::string PngFile(const Picture& picture, const PngOptions& options = {});

// A PNG whose header announces a size; its data are those of a 1 x 1 image.
std::string PngHeaderOnly(uint32_t width, uint32_t height);

// A TIFF with one directory per picture, RGB or RGBA (unassociated alpha)
// strips written by libtiff; empty on failure.
std::string TiffFile(const std::vector<Picture>& pages, bool with_alpha, const std::string& scratch);

// A little-endian PackBits YCbCr 4:2:0 TIFF built byte by byte.
struct YCbCrTiffPage {
  int width = 0, height = 0;
  int rows_per_strip = 0;  // 0: the tag is left out
  // Units per strip (Y00 Y01 Y10 Y11 Cb Cr per 2 x 2 block); see
  // UnitsForUniformColour for the simplest.
  std::vector<std::vector<uint8_t>> strips;
  uint32_t compression = 32773;
  uint32_t orientation = 1;
  std::vector<uint32_t> subsampling = {2, 2};
};
// loop_to_first: the last directory points back to the first.
std::string YCbCrTiffFile(const std::vector<YCbCrTiffPage>& pages, bool loop_to_first = false);
// The units of a strip of `rows` rows in which every sample is the same.
std::vector<uint8_t> UnitsForUniformColour(int width, int rows, uint8_t y, uint8_t cb, uint8_t cr);
// A page of one colour, strips of rows_per_strip rows.
YCbCrTiffPage UniformYCbCrPage(int width, int height, int rows_per_strip, uint8_t y, uint8_t cb,
                               uint8_t cr);

// A TIFF built byte by byte whose directories each hold the same 2 x 2
// uncompressed grey image, chained as `shape` says. Every shape has
// `pages` distinct directories in its main chain (at least 2 for the loop
// to the first).
enum class TiffChain {
  kEnds,             // the last directory's link is 0
  kLoopsToItself,    // the last directory links to itself
  kLoopsToFirst,     // the last directory links to the first
  kSubDirectoryLoop  // ends, but the first holds a SubIFD whose chain loops to itself
};
std::string ChainedTiffFile(TiffChain shape, int pages, bool big_endian = false);

std::string GifFile();

void WriteBytes(const std::string& path, const std::string& bytes);

}  // namespace nvtest
