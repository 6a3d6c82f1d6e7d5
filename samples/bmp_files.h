// BMP files built byte by byte: every header size, depth and pixel coding
// the platform decoder reads, and hand-written run-length streams.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "samples/image_files.h"

namespace nvtest {

struct BmpOptions {
  enum class Coding { kRgb, kBitfields, kRle };
  int bits = 24;           // 1, 2, 4, 8 (palette), 16, 24 or 32; RLE: 4 or 8
  Coding coding = Coding::kRgb;
  int header_size = 40;    // 12 (OS/2 core header, 3-byte palette entries), 40, 52, 56, 108, 124
  bool top_down = false;   // a negative height
  std::array<uint32_t, 4> masks{};  // kBitfields: red, green, blue, alpha
  bool full_palette = false;        // 2^bits entries and colours-used 0, not only the colours used
};

// The picture's pixels stored as the options say. Palette depths take the
// picture's colours (at most 2^bits, alpha ignored) in order of first use;
// bitfields keep each channel's top bits (a channel wider than 8 bits gets
// them repeated); 32-bit BI_RGB pixels get a different fourth byte each,
// which is unused and not alpha.
std::string BmpFile(const Picture& picture, const BmpOptions& options);

// 24-bit, 8-bit (palette) or 32-bit (alpha in BI_BITFIELDS, 124-byte header).
std::string BmpFile(const Picture& picture, int bits_per_pixel);

// A 24-bit BMP header announcing a size, with the pixel data of 1 x 1.
std::string BmpHeaderOnly(int width, int height);

// A bottom-up BI_RLE8 (bits 8) or BI_RLE4 (bits 4) BMP with a 40-byte header,
// the given palette (colours-used = its size) and a hand-written stream.
std::string RleBmpFile(int width, int height, int bits, const std::vector<Rgba>& palette,
                       const std::string& stream);

// Where the pixel data of a BMP built here start.
size_t BmpPixelOffset(const std::string& bmp);

}  // namespace nvtest
