// The BMP reader on any bytes: it refuses the file or gives its frame,
// writes no byte outside the rows it is asked for, and gives the same
// pixels whether the rows are read in strips from the top or one at a time
// from the bottom (a run-length stream is decoded from where each row
// starts, so the order must not matter).
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "fuzz/fuzz_work_folder.h"
#include "imagejobs/job_limits.h"
#include "imaging/decoder.h"

namespace {

constexpr uint8_t kGuard = 0xA5;
constexpr size_t kGap = 8;                      // guarded bytes after every row
constexpr uint64_t kPixelBytesLimit = 1 << 22;  // larger frames only cost time

bool ReadFromTop(nv::imaging::PixelSource& frame, std::vector<uint8_t>& pixels, size_t stride) {
  for (uint32_t first = 0; first < frame.height(); first += 16) {
    const uint32_t rows = std::min<uint32_t>(16, frame.height() - first);
    if (!frame.ReadBgraRows(first, rows, &pixels[first * stride], stride)) return false;
  }
  return true;
}

bool ReadFromBottom(nv::imaging::PixelSource& frame, std::vector<uint8_t>& pixels, size_t stride) {
  for (uint32_t y = frame.height(); y-- > 0;) {
    if (!frame.ReadBgraRows(y, 1, &pixels[y * stride], stride)) return false;
  }
  return true;
}

void CheckGuards(const std::vector<uint8_t>& pixels, size_t row_bytes, size_t stride) {
  for (size_t at = 0; at < pixels.size(); ++at) {
    if (at % stride >= row_bytes && pixels[at] != kGuard) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const nv::imaging::ImageFile file(fuzzing::WriteInput(data, size));
  const auto decoder = nv::imaging::OpenDecoder(file);
  if (!decoder || decoder->container() != nv::imaging::Container::kBmp) return 0;
  const auto frame = decoder->Frame(0);
  if (!frame) return 0;
  const uint64_t width = frame->width(), height = frame->height();
  if (width == 0 || height == 0 || nv::FrameTooLarge(width, height) ||
      width * height * 4 > kPixelBytesLimit) {
    return 0;
  }
  const size_t row_bytes = width * 4, stride = row_bytes + kGap;
  std::vector<uint8_t> from_top(stride * height, kGuard), from_bottom(stride * height, kGuard);
  const bool read = ReadFromTop(*frame, from_top, stride);
  CheckGuards(from_top, row_bytes, stride);
  if (!read) return 0;
  if (!ReadFromBottom(*frame, from_bottom, stride) || from_top != from_bottom) std::abort();
  return 0;
}
