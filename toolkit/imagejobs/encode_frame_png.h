// A decoded frame, composited over white, as an 8-bit RGB PNG in memory.
#pragma once

#include <cstdint>

#include "imaging/decoder.h"
#include "imaging/png_encoder.h"

namespace nv {

// Converts the frame in strips of 16 rows (only one strip of 32-bit and one
// of 24-bit pixels is held) and encodes it; false when the frame cannot be
// decoded or the encoder fails.
bool EncodeFrameAsPng(imaging::PixelSource& frame, uint32_t width, uint32_t height,
                      imaging::PngEncoder& encoder);

}  // namespace nv
