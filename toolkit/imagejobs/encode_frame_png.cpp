/*
 * Moves a frame through two reused strip buffers into a PNG encoder, top to bottom: BGRA rows are
 * read, laid on white and written as BGR. Begin comes first, then one WriteRows per strip, then
 * Finish; the first failure ends the walk and leaves the encoder unfinished.
 */
#include "imagejobs/encode_frame_png.h"

#include <algorithm>
#include <memory>

#include "imagejobs/composite_over_white.h"

namespace nv {
namespace {
constexpr uint32_t kStripRows = 16;
}  // namespace

bool EncodeFrameAsPng(imaging::PixelSource& frame, uint32_t width, uint32_t height,
                      imaging::PngEncoder& encoder) {
  if (frame.width() != width || frame.height() != height || !encoder.Begin(width, height)) {
    return false;
  }
  const size_t bgra_stride = size_t{width} * 4, bgr_stride = size_t{width} * 3;
  const auto bgra = std::make_unique_for_overwrite<uint8_t[]>(bgra_stride * kStripRows);
  const auto bgr = std::make_unique_for_overwrite<uint8_t[]>(bgr_stride * kStripRows);
  for (uint32_t first = 0; first < height; first += kStripRows) {
    // The last strip may be shorter: 40 rows are taken as 16, 16 and 8.
    const uint32_t rows = std::min(kStripRows, height - first);
    if (!frame.ReadBgraRows(first, rows, bgra.get(), bgra_stride)) return false;
    CompositeOverWhite(bgra.get(), bgr.get(), size_t{width} * rows, frame.alpha());
    if (!encoder.WriteRows(bgr.get(), rows, bgr_stride)) return false;
  }
  return encoder.Finish();
}

}  // namespace nv
