/*
 * Decodes a frame whole on the first valid row request, then serves rows by copying from that
 * buffer.
 */
#include <cstring>
#include <utility>

#include "imaging/posix/decoder_backends.h"

namespace nv::imaging {

bool WholeFrameSource::ReadBgraRows(uint32_t first_row, uint32_t row_count, uint8_t* out,
                                    size_t stride) {
  // The first test keeps the subtraction from wrapping: at height 10, first_row 8 with 3 rows
  // fails as 3 > 2.
  if (first_row > height_ || row_count > height_ - first_row || failed_) return false;
  const size_t row_bytes = size_t{width_} * 4;
  if (!pixels_) {
    // Stays set when decoding fails, so failed_ must bar later calls from copying it.
    pixels_ = std::make_unique_for_overwrite<uint8_t[]>(row_bytes * height_);
    failed_ = !DecodeAll(pixels_.get());
    if (failed_) return false;
  }
  for (uint32_t y = 0; y < row_count; ++y) {
    std::memcpy(out + y * stride, pixels_.get() + (first_row + y) * row_bytes, row_bytes);
  }
  return true;
}

void SwapRedBlue(uint8_t* pixels, size_t pixel_count) {
  for (size_t i = 0; i < pixel_count; ++i) std::swap(pixels[4 * i], pixels[4 * i + 2]);
}

}  // namespace nv::imaging
