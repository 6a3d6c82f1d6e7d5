// The check that lets a PNG's own zlib data become a page's: whatever the
// bytes, a file it passes is one the chunk walk takes at the size it
// answers, within the frame limits.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "imagejobs/job_limits.h"
#include "imagejobs/png_stream_page.h"
#include "imagejobs/unchanged_png.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> png(data, size);
  const auto passed = nv::SizeIfPassingUnchanged(png);
  if (!passed) return 0;
  nv::PngImageData found;
  if (nv::FindPngImageData(png, passed->width, passed->height, found) != NV_OK ||
      nv::FrameTooLarge(passed->width, passed->height)) {
    std::abort();
  }
  return 0;
}
