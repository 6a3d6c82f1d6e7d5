// Finds the print module in the library's private folder (beside the library
// itself) and loads it on first use, so that the core never needs Qt or CUPS
// to load.
#pragma once

#include "print_module/print_module_interface.h"

namespace nv::print {

// The module's base name: nolvane/libnolvane-print.so beside the library on
// Linux.
inline constexpr char kPrintModuleName[] = "nolvane-print";

// The module's table, or null when the module is missing, does not load, or
// serves another version. A module once loaded stays loaded: Qt cannot be
// unloaded safely from a running process.
const NvPrintModule* LoadedPrintModule();

}  // namespace nv::print
