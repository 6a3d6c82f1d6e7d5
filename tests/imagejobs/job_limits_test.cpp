// The frame limits at their edges: a side of 65535 pixels and 128 MiB of
// 32-bit pixels are allowed, one pixel more is not.
#include "imagejobs/job_limits.h"

#include <cstdint>

#include <gtest/gtest.h>

namespace {

struct FrameRow {
  uint64_t width;
  uint64_t height;
  bool too_large;
};

TEST(JobLimits, FramesUpToEachLimitAreAllowedAndOnePixelMoreIsNot) {
  constexpr FrameRow kRows[] = {
      {65535, 1, false}, {1, 65535, false}, {65536, 1, true},    {1, 65536, true},
      {8192, 4096, false}, {4096, 8192, false}, {8192, 4097, true}, {4097, 8192, true},
      {65535, 65535, true},
  };
  for (const FrameRow& row : kRows) {
    SCOPED_TRACE(std::to_string(row.width) + " x " + std::to_string(row.height));
    EXPECT_EQ(nv::FrameTooLarge(row.width, row.height), row.too_large);
  }
}

}  // namespace
