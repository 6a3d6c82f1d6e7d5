// The system code set of the POSIX systems the test bed runs on is UTF-8.
#include "core/system_text.h"

#include "core/text.h"

namespace vexbed::core {

std::string SystemTextToUtf8(std::string_view text) { return ReplacingInvalidUtf8(text); }

}  // namespace vexbed::core
