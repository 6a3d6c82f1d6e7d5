// The headers of a BMP file: file header, info header (12-byte OS/2 core
// header, or 40, 52, 56, 108 or 124 bytes), bitfield masks and palette, read
// from the bytes at the start of the file into the layout the pixel readers
// work from.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace nv::imaging::bmp {

// How the pixels are stored.
enum class PixelCoding {
  kIndexed,    // 1, 2, 4 or 8 bits per pixel into the palette
  kBgr,        // 24 bits: blue, green, red
  kBitfields,  // 16 or 32 bits, channels cut out by masks
  kRle8,       // run-length coded 8-bit indices
  kRle4,       // run-length coded 4-bit indices
};

// One channel of a bitfield pixel: the value is (pixel & mask) >> shift,
// `bits` wide; bits 0 means the channel is absent (alpha only: opaque).
struct Channel {
  uint32_t mask = 0;
  uint32_t shift = 0;
  uint32_t bits = 0;
};
struct Bitfields {
  Channel red, green, blue, alpha;
};

using Bgra = std::array<uint8_t, 4>;

struct Layout {
  uint32_t width = 0, height = 0;
  bool top_down = false;
  uint32_t bits_per_pixel = 0;
  PixelCoding coding = PixelCoding::kBgr;
  Bitfields fields;            // kBitfields
  std::vector<Bgra> palette;   // indexed and run-length coded pixels, all opaque
  uint32_t pixel_offset = 0;   // from the start of the file
};

// The file header's "BM" and pixel offset; the sizes and reserved words
// are not looked at, as writers fill them carelessly.
std::optional<uint32_t> ParseFileHeader(std::span<const uint8_t> bytes);

// What the info header says, before the combination is checked.
struct InfoHeader {
  uint32_t size = 0;
  int64_t width = 0, height = 0;  // height < 0: rows top to bottom
  uint32_t bits_per_pixel = 0;
  uint32_t compression = 0;
  uint32_t colours_used = 0;
  std::array<uint32_t, 4> masks{};  // red, green, blue, alpha, where the header holds them
};
std::optional<InfoHeader> ParseInfoHeader(std::span<const uint8_t> bytes);

// Masks that are each one run of set bits, do not overlap, fit the pixel
// and give every colour channel at least one bit; alpha may be 0.
std::optional<Bitfields> MakeBitfields(const std::array<uint32_t, 4>& masks,
                                       uint32_t bits_per_pixel);

// `count` entries of `entry_size` (3 for the core header, 4 otherwise)
// bytes blue, green, red; empty when the bytes are too few.
std::vector<Bgra> ParsePalette(std::span<const uint8_t> bytes, uint32_t count,
                               uint32_t entry_size);

// The whole layout from the bytes at the start of the file (the headers and
// palette need at most kHeadersMaxBytes). Empty for a variant the platform
// decoder does not read, or headers that contradict themselves.
inline constexpr size_t kHeadersMaxBytes = 14 + 124 + 12 + 256 * 4;
std::optional<Layout> ParseLayout(std::span<const uint8_t> start);

// Bytes per stored row (rows are padded to 4 bytes); 64-bit, so no width
// overflows it.
uint64_t StoredRowBytes(const Layout& layout);

}  // namespace nv::imaging::bmp
