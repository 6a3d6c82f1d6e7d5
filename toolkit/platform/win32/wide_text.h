// The conversions between the library's UTF-8 and the system's UTF-16, as
// every wide-character call of the Windows build needs them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nv::platform {

// MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS): nothing for bytes
// that are not well-formed UTF-8.
std::optional<std::wstring> Widen(std::string_view utf8);

// WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS): nothing for an
// unpaired surrogate.
std::optional<std::string> Narrow(std::wstring_view utf16);

}  // namespace nv::platform
