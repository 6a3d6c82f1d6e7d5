// Recomputing the digests of a finished file's pages from the bytes on disk.
#pragma once

#include <vector>

#include "imagejobs/image_job.h"

namespace nv {

// True when every page's data, re-read at its recorded offset in 64 KiB
// chunks, hashes to its recorded digest. Pages are independent and one
// FNV-1a stream runs at under 1 GB/s, so several pages are hashed at once,
// each thread with its own buffer, reading the one descriptor with pread.
bool PageDigestsMatch(int fd, const std::vector<PageRecord>& pages);

}  // namespace nv
