// Stored (uncompressed) BMP rows turned into BGRA pixels.
#pragma once

#include <cstdint>
#include <span>

#include "imaging/posix/bmp_format.h"

namespace nv::imaging::bmp {

// One stored row (StoredRowBytes of the file) as layout.width B, G, R, A
// pixels. False when a palette index has no entry: the platform decoder
// leaves such a colour undefined, so the file is refused rather than shown
// with a guessed one.
bool UnpackStoredRow(const Layout& layout, std::span<const uint8_t> row, uint8_t* bgra);

// A bitfield channel scaled to 8 bits: narrower channels repeat their bits
// (5 bits: v << 3 | v >> 2), wider ones keep their top 8 bits.
uint8_t ChannelValue(const Channel& channel, uint32_t pixel);

}  // namespace nv::imaging::bmp
