/*
 * Opens files for binary reading and seeks or reads with 64-bit offsets. The FILE functions move
 * the stream's position, while ReadAt takes a descriptor and is given its offset in each call.
 */
#include "platform/reading.h"

#include <io.h>
#include <share.h>
#include <windows.h>

#include <climits>

#include "platform/win32/wide_text.h"

namespace nv::platform {

FILE* OpenForReading(const std::string& path) {
  const auto wide = Widen(path);
  return wide ? _wfsopen(wide->c_str(), L"rb", _SH_DENYWR) : nullptr;
}

bool SeekTo(FILE* file, uint64_t offset) {
  // _fseeki64 takes a signed offset; without the check a larger value would turn negative.
  return offset <= INT64_MAX && _fseeki64(file, static_cast<int64_t>(offset), SEEK_SET) == 0;
}

std::optional<uint64_t> SeekToEnd(FILE* file) {
  if (_fseeki64(file, 0, SEEK_END) != 0) return std::nullopt;
  const int64_t size = _ftelli64(file);
  if (size < 0) return std::nullopt;
  return static_cast<uint64_t>(size);
}

int DescriptorOf(FILE* file) { return _fileno(file); }

// An explicit offset in the OVERLAPPED record: threads reading the same
// handle do not share a position.
int64_t ReadAt(int descriptor, uint64_t offset, void* buffer, size_t size) {
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
  if (handle == INVALID_HANDLE_VALUE) return -1;
  OVERLAPPED at{};
  at.Offset = static_cast<DWORD>(offset);
  at.OffsetHigh = static_cast<DWORD>(offset >> 32);
  // ReadFile counts in 32 bits, so a larger request comes back short.
  const DWORD wanted = size > UINT_MAX ? UINT_MAX : static_cast<DWORD>(size);
  DWORD got = 0;
  if (!ReadFile(handle, buffer, wanted, &got, &at)) {
    // Reading at or past the end with an explicit offset fails with this error; it is answered as
    // 0 bytes.
    return GetLastError() == ERROR_HANDLE_EOF ? 0 : -1;
  }
  return got;
}

}  // namespace nv::platform
