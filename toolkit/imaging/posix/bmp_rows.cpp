/*
 * Expands one uncompressed row to 4 bytes per pixel. UnpackStoredRow checks the row's length once
 * and picks an unpacker by coding; the unpackers index the row relying on that check. The output
 * must have room for 4 * width bytes.
 */
#include "imaging/posix/bmp_rows.h"

#include <cstring>

namespace nv::imaging::bmp {
namespace {

bool UnpackIndexed(const Layout& layout, std::span<const uint8_t> row, uint8_t* bgra) {
  const uint32_t bits = layout.bits_per_pixel, mask = (1u << bits) - 1;
  for (uint32_t x = 0; x < layout.width; ++x) {
    // At 4 bits, pixel 3 starts at bit 12: byte 1, shift 8 - 4 - 4 = 0, the low nibble.
    const uint64_t bit = uint64_t{x} * bits;
    // The leftmost pixel is in the most significant bits of its byte.
    const uint32_t index = (row[bit / 8] >> (8 - bits - bit % 8)) & mask;
    if (index >= layout.palette.size()) return false;
    std::memcpy(bgra + 4 * size_t{x}, layout.palette[index].data(), 4);
  }
  return true;
}

void UnpackBgr(const Layout& layout, std::span<const uint8_t> row, uint8_t* bgra) {
  for (size_t x = 0; x < layout.width; ++x) {
    std::memcpy(bgra + 4 * x, &row[3 * x], 3);
    bgra[4 * x + 3] = 255;
  }
}

void UnpackBitfields(const Layout& layout, std::span<const uint8_t> row, uint8_t* bgra) {
  const Bitfields& f = layout.fields;
  const size_t bytes = layout.bits_per_pixel / 8;
  for (size_t x = 0; x < layout.width; ++x) {
    uint32_t pixel = 0;
    for (size_t i = 0; i < bytes; ++i) pixel |= uint32_t{row[bytes * x + i]} << (8 * i);
    uint8_t* out = bgra + 4 * x;
    out[0] = ChannelValue(f.blue, pixel);
    out[1] = ChannelValue(f.green, pixel);
    out[2] = ChannelValue(f.red, pixel);
    // The test for 0 bits is required: ChannelValue would loop forever on an absent channel, as
    // its width would never grow.
    out[3] = f.alpha.bits == 0 ? 255 : ChannelValue(f.alpha, pixel);
  }
}

}  // namespace

uint8_t ChannelValue(const Channel& channel, uint32_t pixel) {
  const uint32_t value = (pixel & channel.mask) >> channel.shift;
  if (channel.bits >= 8) return static_cast<uint8_t>(value >> (channel.bits - 8));
  uint32_t repeated = value, width = channel.bits;
  // For 3 bits and value 5 (101), the loop builds 101101101, 9 bits wide; dropping the lowest
  // gives 10110110, or 182. Full value thus maps to 255 and zero to 0.
  for (; width < 8; width += channel.bits) repeated = repeated << channel.bits | value;
  return static_cast<uint8_t>(repeated >> (width - 8));
}

bool UnpackStoredRow(const Layout& layout, std::span<const uint8_t> row, uint8_t* bgra) {
  if (row.size() < StoredRowBytes(layout)) return false;
  switch (layout.coding) {
    case PixelCoding::kIndexed:
      return UnpackIndexed(layout, row, bgra);
    case PixelCoding::kBgr:
      UnpackBgr(layout, row, bgra);
      return true;
    case PixelCoding::kBitfields:
      UnpackBitfields(layout, row, bgra);
      return true;
    case PixelCoding::kRle8:
    case PixelCoding::kRle4:
      break;
  }
  // Run-length codings have no stored rows, so they fail here.
  return false;
}

}  // namespace nv::imaging::bmp
