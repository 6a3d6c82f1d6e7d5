// Syncs for a folder of outputs: each file starts its write-back as it is
// closed, and all of them are forced to disk together just before the folder
// is committed, instead of one waited-for sync per file. Windows has no
// call that only starts a write-back: there the close just closes, and the
// later sync (FlushFileBuffers) does the whole write.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace nv::platform {

// Flushes the stream, asks the system to start writing its data to disk
// without waiting for it, and closes it; false if any step fails. The stream
// is closed in every case.
bool StartWriteBackAndClose(FILE* stream);

// Forces the data of every listed file to disk, a batch of descriptors at a
// time on POSIX; false as soon as a file cannot be opened or synced.
bool SyncFiles(const std::vector<std::string>& paths);

}  // namespace nv::platform
