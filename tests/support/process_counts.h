// What the process holds, for a before-and-after comparison around a long
// run: its open handles (descriptors of /proc/self/fd here, the handle
// count on Windows) and its resident memory.
#pragma once

#include <cstddef>

namespace nvtest {

size_t OpenHandles();
long ResidentKiB();

}  // namespace nvtest
