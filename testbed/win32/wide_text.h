// UTF-8 (the core's text) to and from UTF-16 (the Win32 calls' text).
#pragma once

#include <string>
#include <string_view>

namespace vexbed::win32 {

std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);

}  // namespace vexbed::win32
