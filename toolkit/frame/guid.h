// Unique names for temporary outputs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/guid.h"

namespace nv {

using platform::NewGuidText;

// directory (with its trailing separator) + "Nolvane-" + a new GUID + ".tmp".
std::optional<std::string> TemporarySiblingName(std::string_view directory);

}  // namespace nv
