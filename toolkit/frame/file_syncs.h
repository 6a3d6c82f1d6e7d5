// Syncs for a folder of outputs: each file starts its write-back as it is
// closed, and all of them are forced to disk together just before the folder
// is committed, instead of one waited-for sync per file.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace nv {

// At most this many descriptors are open at once while syncing a folder's
// files, far below any descriptor limit.
inline constexpr size_t kSyncBatch = 32;

// Flushes the stream, asks the system to start writing its data to disk
// without waiting for it, and closes it; false if any step fails. The stream
// is closed in every case.
bool StartWriteBackAndClose(FILE* stream);

// Forces the data of every listed file to disk, a batch of descriptors at a
// time; false as soon as a file cannot be opened or synced.
bool SyncFiles(const std::vector<std::string>& paths);

}  // namespace nv
