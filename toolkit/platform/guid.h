// New GUIDs, for unique temporary names.
#pragma once

#include <optional>
#include <string>

namespace nv::platform {

// A new GUID in registry form, 38 characters:
// {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}, upper-case. Nothing when the
// system cannot make one.
std::optional<std::string> NewGuidText();

}  // namespace nv::platform
