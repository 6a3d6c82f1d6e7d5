// The preview file is reserved with GetTempFileNameW in the temporary
// folder, which makes the new empty file under a unique name.
#include <windows.h>

#include <string>

#include "core/preview_files.h"
#include "core/text.h"

namespace vexbed::core {

namespace {

constexpr std::size_t kPrefixChars = 3;

// The first call measures and the second converts. The length is passed explicitly, so no
// terminator is counted; empty text gives an empty string.
std::wstring Wide(const std::string& utf8) {
  const int units = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(units > 0 ? units : 0), L'\0');
  if (units > 0) MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), units);
  return wide;
}

std::wstring TemporaryFolder() {
  wchar_t folder[MAX_PATH + 1] = {};
  const DWORD length = GetTempPathW(MAX_PATH + 1, folder);
  // On success the length leaves out the terminator; a larger value is the size needed, and the
  // buffer then holds no usable path.
  if (length == 0 || length > MAX_PATH) return L".";
  const DWORD attributes = GetFileAttributesW(folder);
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) return L".";
  return folder;
}

}  // namespace

std::string ReservePreviewName(const std::string& prefix) {
  const std::wstring used = Wide(prefix.empty() ? std::string("$$$") : prefix.substr(0, kPrefixChars));
  wchar_t name[MAX_PATH] = {};
  // The 0 makes Windows choose a unique number and create the file, which is what reserves the
  // name.
  if (GetTempFileNameW(TemporaryFolder().c_str(), used.c_str(), 0, name) == 0) return {};
  wchar_t full[MAX_PATH] = {};
  const DWORD length = GetFullPathNameW(name, MAX_PATH, full, nullptr);
  // With "." as the folder the name is relative; the full path still points to the file after the
  // current folder changes.
  const std::wstring chosen = length > 0 && length < MAX_PATH ? full : name;
  std::u16string units(chosen.begin(), chosen.end());
  return Utf8FromUtf16(units).value_or(std::string());
}

}  // namespace vexbed::core
