/*
 * Opens a disk file once, records its handle and size, and serves reads at explicit offsets until
 * the destructor closes the handle. The constructor reports no error: a failure returns before
 * handle_ and size_ are set.
 */
#include "platform/read_guard.h"

#include <windows.h>

#include "platform/win32/wide_text.h"

namespace nv::platform {
namespace {

HANDLE AsHandle(intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

}  // namespace

// Shared for reading only: no writer, rename or delete can reach the file
// while it is held.
ReadGuard::ReadGuard(const std::string& path) {
  const auto wide = Widen(path);
  if (!wide) return;
  const HANDLE file = CreateFileW(wide->c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  LARGE_INTEGER size{};
  // Pipes and devices can be opened too, but have no fixed size. The handle is not in handle_ yet,
  // so it must be closed here.
  if (GetFileType(file) != FILE_TYPE_DISK || !GetFileSizeEx(file, &size)) {
    CloseHandle(file);
    return;
  }
  handle_ = reinterpret_cast<intptr_t>(file);
  size_ = static_cast<uint64_t>(size.QuadPart);
}

ReadGuard::~ReadGuard() {
  if (handle_ != kNone) CloseHandle(AsHandle(handle_));
}

bool ReadGuard::ReadExactlyAt(uint64_t offset, unsigned char* buffer, size_t size) const {
  size_t done = 0;
  while (done < size) {
    OVERLAPPED at{};
    const uint64_t position = offset + done;
    // The 64-bit position goes in as two halves: 0x100000010 gives Offset 0x10 and OffsetHigh 1.
    at.Offset = static_cast<DWORD>(position);
    at.OffsetHigh = static_cast<DWORD>(position >> 32);
    DWORD got = 0;
    if (!ReadFile(AsHandle(handle_), buffer + done, static_cast<DWORD>(size - done), &got, &at) ||
        got == 0) {
      return false;
    }
    done += got;
  }
  return true;
}

}  // namespace nv::platform
