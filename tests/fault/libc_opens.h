// Counts the opens of one file, by interposing in the test binary the libc
// functions that open by name (open, openat, fopen, freopen, their 64-bit
// and checked variants), whoever calls them: the library or the image
// libraries under it. Nothing is changed; every call runs as it would.
#pragma once

#include <string>

namespace nvtest::opens {

// From now on counts every open that gives a descriptor or stream on this
// file, by device and inode, so that any name for it counts.
void Watch(const std::string& path);
// The opens of the watched file since Watch; counting stops.
int StopWatching();

}  // namespace nvtest::opens
