// Syncs for a folder of outputs: each file's data is written out early, on
// a thread beside the writing of the next files, and all of them are forced
// to disk together just before the folder is committed, instead of one
// waited-for sync per file. Windows has no call that writes only a file's
// data: there the later sync (FlushFileBuffers) does the whole write.
#pragma once

#include <string>
#include <vector>

namespace nv::platform {

// Writes a closed file's data out and waits for it, without its metadata
// or the disk's cache: the bulk of a later sync, done early. False on a
// write error, which a later sync on another descriptor may not see again.
bool WriteOutFile(const std::string& path);

// Forces the data of every listed file to disk, several files at once on
// POSIX; false as soon as a file cannot be opened or synced.
bool SyncFiles(const std::vector<std::string>& paths);

}  // namespace nv::platform
