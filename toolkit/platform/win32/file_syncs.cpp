#include "platform/file_syncs.h"

#include <windows.h>

#include <algorithm>

#include "platform/win32/wide_text.h"

namespace nv::platform {
namespace {

// FlushFileBuffers needs write access; every sharing mode is granted so
// that the sync disturbs no other opener.
bool SyncFile(const std::string& path) {
  const auto wide = Widen(path);
  if (!wide) return false;
  const HANDLE file = CreateFileW(wide->c_str(), GENERIC_WRITE,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  const BOOL flushed = FlushFileBuffers(file);
  CloseHandle(file);
  return flushed != 0;
}

}  // namespace

// Nothing writes out only a file's data here; the system's lazy writer
// begins on its own and FlushFileBuffers does the rest.
bool WriteOutFile(const std::string&) { return true; }

bool SyncFiles(const std::vector<std::string>& paths) {
  return std::all_of(paths.begin(), paths.end(), SyncFile);
}

}  // namespace nv::platform
