/*
 * Converts text between UTF-8 and UTF-16 in two calls each way: the first measures the result, the
 * second fills a string of exactly that size.
 */
#include "platform/win32/wide_text.h"

#include <windows.h>

#include <climits>

namespace nv::platform {

std::optional<std::wstring> Widen(std::string_view utf8) {
  // Answered here because the system call fails for length 0, which would look like malformed
  // text.
  if (utf8.empty()) return std::wstring();
  if (utf8.size() > INT_MAX) return std::nullopt;
  const int length = static_cast<int>(utf8.size());
  // The length is passed explicitly, so no terminator is counted: the two bytes of "é" give 1.
  const int needed =
      MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), length, nullptr, 0);
  if (needed == 0) return std::nullopt;
  std::wstring wide(static_cast<size_t>(needed), L'\0');
  if (MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), length, wide.data(),
                          needed) != needed) {
    return std::nullopt;
  }
  return wide;
}

std::optional<std::string> Narrow(std::wstring_view utf16) {
  if (utf16.empty()) return std::string();
  // The system call takes its length as an int.
  if (utf16.size() > INT_MAX) return std::nullopt;
  const int length = static_cast<int>(utf16.size());
  const int needed = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, utf16.data(), length,
                                         nullptr, 0, nullptr, nullptr);
  if (needed == 0) return std::nullopt;
  std::string bytes(static_cast<size_t>(needed), '\0');
  if (WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, utf16.data(), length, bytes.data(),
                          needed, nullptr, nullptr) != needed) {
    return std::nullopt;
  }
  return bytes;
}

}  // namespace nv::platform
