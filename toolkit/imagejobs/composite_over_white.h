// Turning 32-bit BGRA pixels into 24-bit BGR ones laid on white paper.
#pragma once

#include <cstddef>
#include <cstdint>

#include "imaging/decoder.h"

namespace nv {

// For straight alpha each of B, G, R becomes
// (255 * 255 - (255 - c) * a + 127) / 255: an opaque pixel keeps its
// colour, a transparent one becomes white. Premultiplied colour p gives the
// same value as 255 - a + p.
void CompositeOverWhite(const uint8_t* bgra, uint8_t* bgr, size_t pixel_count,
                        imaging::Alpha alpha);

}  // namespace nv
