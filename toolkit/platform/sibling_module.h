// Loading a module that lies beside the library itself.
#pragma once

#include <string>
#include <string_view>

namespace nv::platform {

// The system's file name of a module: "lib" + name + ".so" on POSIX,
// name + ".dll" on Windows.
std::string ModuleFileName(std::string_view base_name);

// Loads the module with that base name from the folder of the code at
// own_address (the library itself, or the program it is linked into); null
// when it is missing or does not load.
void* OpenSiblingModule(std::string_view base_name, const void* own_address);

// An entry of a loaded module, or null.
void* ModuleEntry(void* module, const char* name);

void CloseModule(void* module);

}  // namespace nv::platform
