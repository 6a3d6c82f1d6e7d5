// The system code set on Windows is the ANSI code page.
#include "core/system_text.h"

#include <windows.h>

#include <string>

namespace vexbed::core {

// Goes through UTF-16, since Windows converts code pages only to and from wide characters. Each
// half runs twice, first to measure and then to fill. Empty text returns early because a zero
// length is an error to the conversion, and a failed measurement also gives an empty string.
std::string SystemTextToUtf8(std::string_view text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int wide_units = MultiByteToWideChar(CP_ACP, 0, text.data(), size, nullptr, 0);
  if (wide_units <= 0) return {};
  std::wstring wide(static_cast<std::size_t>(wide_units), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.data(), size, wide.data(), wide_units);
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide.data(), wide_units, nullptr, 0, nullptr, nullptr);
  if (bytes <= 0) return {};
  std::string utf8(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), wide_units, utf8.data(), bytes, nullptr, nullptr);
  return utf8;
}

}  // namespace vexbed::core
