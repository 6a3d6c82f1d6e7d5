// Unique names for temporary outputs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nv {

// A new random (version 4) GUID in registry form, 38 characters:
// {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}, upper-case. Nothing when the
// system's random source fails.
std::optional<std::string> NewGuidText();

// directory (with its trailing "/") + "Nolvane-" + a new GUID + ".tmp".
std::optional<std::string> TemporarySiblingName(std::string_view directory);

}  // namespace nv
