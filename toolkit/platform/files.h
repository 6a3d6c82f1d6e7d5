// File and folder services on UTF-8 paths. The POSIX build uses the bytes
// as they are; the Windows build converts them strictly to UTF-16 and calls
// the wide-character functions.
#pragma once

#include <cstdio>
#include <string>

namespace nv::platform {

// Something, of any kind, exists under this name (a dangling link counts).
bool PathExists(const std::string& path);

// Creates a file that must not exist yet, for writing, shared with nobody
// where the system can refuse sharing, and answers a buffered binary stream
// onto it; null when the file was not created. When the file was created
// but no stream could be made, created is set and the file is left for the
// caller to delete.
FILE* CreateNewFile(const std::string& path, bool& created);

// CreateNewFile for a file that is to vanish unless it is committed with
// CommitOpenFile (platform/rename.h), and that is read back through its own
// stream: open for reading too. On Windows it is marked for deletion at
// once (its delete disposition), so the system removes it when its handle
// closes however the process ends, killed or exiting with another thread
// inside a call; nothing else can open it meanwhile. POSIX cannot mark a
// named file so; the caller deletes it as it deletes any temporary file.
FILE* CreateNewFileRemovedUnlessCommitted(const std::string& path, bool& created);

// Lifts the mark of CreateNewFileRemovedUnlessCommitted, so that the file
// stays when its stream closes and can be opened by name; true on POSIX.
bool KeepWhenClosed(FILE* stream);

// Flushes the stream and forces the file's data to disk.
bool FlushToDisk(FILE* stream);

// Best effort: forces a folder's entries (a new name in it) to disk where
// the system can do that.
void SyncFolder(const std::string& folder);
// The same for the folder that holds a name.
void SyncParentFolder(const std::string& path);

// Deletes a file; true when it is gone, also when there was none.
bool DeleteFileIfPresent(const std::string& path);

bool CreateFolder(const std::string& path);
void RemoveFolder(const std::string& path);

// Both names lead to the same file (a relative path, a link, another
// spelling). A name that cannot be looked up is not the same file.
bool SameFile(const std::string& first, const std::string& second);

}  // namespace nv::platform
