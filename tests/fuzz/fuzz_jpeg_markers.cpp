// The JPEG marker walk: any bytes give an answer without reading outside
// them, a prefix never gets a different final answer than the whole file,
// and an accepted frame is one a pass-through page can carry.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "imagejobs/jpeg_frame_header.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using Outcome = nv::JpegHeaderScan::Outcome;
  const std::span<const uint8_t> bytes(data, size);
  const nv::JpegHeaderScan whole = nv::ReadJpegFrameHeader(bytes, true);
  if (whole.outcome == Outcome::kNeedMore) std::abort();
  if (whole.outcome == Outcome::kAccepted) {
    const auto& frame = whole.frame;
    if (frame.width <= 0 || frame.height <= 0) std::abort();
    if (frame.components != 1 && frame.components != 3) std::abort();
  }
  const nv::JpegHeaderScan prefix = nv::ReadJpegFrameHeader(bytes.first(size / 2), false);
  if (prefix.outcome == Outcome::kAccepted &&
      (whole.outcome != Outcome::kAccepted || prefix.frame.width != whole.frame.width ||
       prefix.frame.height != whole.frame.height)) {
    std::abort();
  }
  return 0;
}
