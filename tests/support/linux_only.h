// Rows that need means only the Linux build has (a file size limit, an
// interposed C library, fork, symbolic links, poppler's tools, reading a
// file another handle holds without sharing): the Windows run skips them,
// naming what they need. Their statements are still compiled there, but as
// a discarded branch, so what they call need not be built for Windows.
//
//   NVTEST_LINUX_ONLY("RLIMIT_FSIZE") {
//     ... the rest of the test ...
//   }
//
// NVTEST_LINUX_ONLY_CHECK does the same for one check or the rows of a table
// that need such means (a second opinion from a Linux tool, symbolic
// links), without skipping the rest of the test.
#pragma once

#include <gtest/gtest.h>

#ifdef _WIN32
#define NVTEST_LINUX_ONLY(means)                    \
  GTEST_SKIP() << "needs " means ", Linux only"; \
  if constexpr (false)
#define NVTEST_LINUX_ONLY_CHECK(means) if constexpr (false)
#else
#define NVTEST_LINUX_ONLY(means) if constexpr (true)
#define NVTEST_LINUX_ONLY_CHECK(means) if constexpr (true)
#endif
