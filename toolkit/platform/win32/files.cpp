#include "platform/files.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "platform/win32/delete_disposition.h"
#include "platform/win32/wide_text.h"

namespace nv::platform {
namespace {

// The file index is unique only within its volume, so two files are the same only if all three
// numbers match.
struct FileIdentity {
  DWORD volume;
  DWORD index_high;
  DWORD index_low;
};

// Opened for its attributes only, sharing everything, so that looking does
// not disturb another opener.
std::optional<FileIdentity> IdentityOf(const std::wstring& path) {
  const HANDLE file = CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION info{};
  const BOOL known = GetFileInformationByHandle(file, &info);
  CloseHandle(file);
  if (!known) return std::nullopt;
  return FileIdentity{info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow};
}

// A buffered binary stream onto the handle, which it owns; null (and the
// handle closed) when none can be made.
FILE* StreamOnHandle(HANDLE file, int access) {
  const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(file), access | _O_BINARY);
  if (descriptor < 0) {
    CloseHandle(file);
    return nullptr;
  }
  FILE* stream = _fdopen(descriptor, "wb");
  if (stream == nullptr) _close(descriptor);
  return stream;
}

HANDLE CreateUnshared(const std::string& path, DWORD access) {
  const auto wide = Widen(path);
  if (!wide) return INVALID_HANDLE_VALUE;
  return CreateFileW(wide->c_str(), access, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                     nullptr);
}

}  // namespace

bool PathExists(const std::string& path) {
  const auto wide = Widen(path);
  return wide && GetFileAttributesW(wide->c_str()) != INVALID_FILE_ATTRIBUTES;
}

FILE* CreateNewFile(const std::string& path, bool& created) {
  const HANDLE file = CreateUnshared(path, GENERIC_WRITE);
  created = file != INVALID_HANDLE_VALUE;
  return created ? StreamOnHandle(file, _O_WRONLY) : nullptr;
}

// The mark is set before anything is written: from the first byte on, the
// file goes with its handle unless it is committed.
FILE* CreateNewFileRemovedUnlessCommitted(const std::string& path, bool& created) {
  const HANDLE file = CreateUnshared(path, GENERIC_READ | GENERIC_WRITE | DELETE);
  created = file != INVALID_HANDLE_VALUE;
  if (!created) return nullptr;
  if (!SetDeleteDisposition(file, true)) {
    CloseHandle(file);
    return nullptr;
  }
  return StreamOnHandle(file, _O_RDWR);
}

bool KeepWhenClosed(FILE* stream) {
  const auto handle = HandleOfStream(stream);
  return handle != INVALID_HANDLE_VALUE && SetDeleteDisposition(handle, false);
}

bool FlushToDisk(FILE* stream) {
  if (std::fflush(stream) != 0) return false;
  const auto handle = HandleOfStream(stream);
  return handle != INVALID_HANDLE_VALUE && FlushFileBuffers(handle);
}

// A folder cannot be flushed by an ordinary caller on Windows; the system
// journals the rename itself.
void SyncFolder(const std::string&) {}
void SyncParentFolder(const std::string&) {}

bool DeleteFileIfPresent(const std::string& path) {
  const auto wide = Widen(path);
  if (!wide) return false;
  // A file that is already gone counts as deleted; a missing parent folder is a different error
  // and gives false.
  return DeleteFileW(wide->c_str()) || GetLastError() == ERROR_FILE_NOT_FOUND;
}

bool CreateFolder(const std::string& path) {
  const auto wide = Widen(path);
  return wide && CreateDirectoryW(wide->c_str(), nullptr);
}

void RemoveFolder(const std::string& path) {
  // Removes only an empty folder, and a failure is not reported.
  if (const auto wide = Widen(path)) RemoveDirectoryW(wide->c_str());
}

// Compares identities rather than text, so hard links and different spellings match. False can
// also mean that one of the paths could not be opened.
bool SameFile(const std::string& first, const std::string& second) {
  const auto first_wide = Widen(first);
  const auto second_wide = Widen(second);
  if (!first_wide || !second_wide) return false;
  const auto a = IdentityOf(*first_wide);
  const auto b = IdentityOf(*second_wide);
  return a && b && a->volume == b->volume && a->index_high == b->index_high &&
         a->index_low == b->index_low;
}

}  // namespace nv::platform
