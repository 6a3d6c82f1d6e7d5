// Text in the system code set (what the library writes when asked for
// encoding 1) as UTF-8. Each front end's platform folder implements it:
// POSIX systems use UTF-8 already; Windows converts from the ANSI code page.
#pragma once

#include <string>
#include <string_view>

namespace vexbed::core {

// Bytes that are not valid in the code set become U+FFFD.
std::string SystemTextToUtf8(std::string_view text);

}  // namespace vexbed::core
