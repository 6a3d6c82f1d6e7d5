// The PNG chunk walk: whatever the bytes, the IDAT ranges it answers lie
// inside them and add up to the length it reports.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>

#include "imagejobs/png_stream_page.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 8) return 0;
  uint32_t width, height;
  std::memcpy(&width, data, 4);
  std::memcpy(&height, data + 4, 4);
  const std::span<const uint8_t> png(data + 8, size - 8);
  nv::PngImageData found;
  if (nv::FindPngImageData(png, width, height, found) != NV_OK) return 0;
  uint64_t total = 0;
  for (const auto& chunk : found.idat_chunks) {
    if (chunk.data() < png.data() || chunk.data() + chunk.size() > png.data() + png.size()) {
      std::abort();
    }
    total += chunk.size();
  }
  if (total != found.total_length || found.idat_chunks.empty()) std::abort();
  return 0;
}
