/*
 * Loads a shared library from a private folder next to the binary that contains a given address.
 * OpenPrivateModule builds the path and returns the handle that ModuleEntry and CloseModule take.
 */
#include "platform/sibling_module.h"

#include <dlfcn.h>

namespace nv::platform {
namespace {

// The folder of the object the code at the address is linked into.
std::string FolderOf(const void* own_address) {
  Dl_info info{};
  if (dladdr(own_address, &info) == 0 || info.dli_fname == nullptr) return {};
  const std::string own_file = info.dli_fname;
  const size_t slash = own_file.rfind('/');
  // An empty result is reserved for failure, so a bare file name gives ".".
  return slash == std::string::npos ? std::string(".") : own_file.substr(0, slash);
}

}  // namespace

std::string ModuleFileName(std::string_view base_name) {
  return "lib" + std::string(base_name) + ".so";
}

void* OpenPrivateModule(std::string_view base_name, const void* own_address) {
  const std::string folder = FolderOf(own_address);
  if (folder.empty()) return nullptr;
  const std::string module_path =
      folder + "/" NOLVANE_PRIVATE_FOLDER "/" + ModuleFileName(base_name);
  // RTLD_NOW makes unresolved functions fail here instead of at their first call.
  return dlopen(module_path.c_str(), RTLD_NOW | RTLD_LOCAL);
}

void* ModuleEntry(void* module, const char* name) { return dlsym(module, name); }

void CloseModule(void* module) { dlclose(module); }

}  // namespace nv::platform
