/*
 * Copies the contents of a global-memory stream into a byte vector.
 */
#include "imaging/win32/com.h"

namespace nv::imaging::wic {

bool CopyStreamBytes(IStream* stream, std::vector<uint8_t>& bytes) {
  STATSTG status{};
  if (FAILED(stream->Stat(&status, STATFLAG_NONAME)) || status.cbSize.QuadPart > SIZE_MAX) {
    return false;
  }
  HGLOBAL memory = nullptr;
  if (FAILED(GetHGlobalFromStream(stream, &memory))) return false;
  // The memory block can be larger than what was written, so the length comes from Stat().
  const auto* data = static_cast<const uint8_t*>(GlobalLock(memory));
  if (data == nullptr) return false;
  bytes.assign(data, data + static_cast<size_t>(status.cbSize.QuadPart));
  GlobalUnlock(memory);
  return true;
}

}  // namespace nv::imaging::wic
