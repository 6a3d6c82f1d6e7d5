// The bounds every job and every decoded frame stays within.
#pragma once

#include <cstddef>
#include <cstdint>

namespace nv {

inline constexpr size_t kJobPageLimit = 100000;
inline constexpr uint32_t kFrameSideLimit = 65535;
inline constexpr uint64_t kFramePixelByteLimit = 128ull * 1024 * 1024;  // as 32-bit pixels

// kJobPageLimit, except that the test core lets a test lower it so it need
// not build 100000 pages to reach it (test_job_limit.cpp; the shared
// library has fixed_job_limit.cpp).
size_t JobPageLimit();
void SetJobPageLimitForTest(size_t limit);

// A side above 65535 pixels, or more than 128 MiB of 32-bit pixels.
constexpr bool FrameTooLarge(uint64_t width, uint64_t height) {
  return width > kFrameSideLimit || height > kFrameSideLimit ||
         width * height * 4 > kFramePixelByteLimit;
}

}  // namespace nv
