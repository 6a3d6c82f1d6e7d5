// Loading a module of the library's own, found from the library itself.
// Only the POSIX build has one (the print module); Nolvane.dll prints
// through the system and loads none.
#pragma once

#include <string>
#include <string_view>

namespace nv::platform {

// The system's file name of a module: "lib" + name + ".so".
std::string ModuleFileName(std::string_view base_name);

// Loads the module with that base name from the folder that holds the
// library's private modules, found from the object holding own_address (the
// library itself, or the program it is linked into): the private folder
// beside it (NOLVANE_PRIVATE_FOLDER). Null when the module is missing or does
// not load.
void* OpenPrivateModule(std::string_view base_name, const void* own_address);

// An entry of a loaded module, or null.
void* ModuleEntry(void* module, const char* name);

void CloseModule(void* module);

}  // namespace nv::platform
