#include "render/print_module_loader.h"

#include <dlfcn.h>

#include <mutex>
#include <string>

namespace nv::print {
namespace {

// The folder of the object this code is linked into: libnolvane.so for
// callers, the test program for the static core (whose folder has no
// private folder, so it runs without the module).
std::string OwnFolder() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<const void*>(&LoadedPrintModule), &info) == 0 ||
      info.dli_fname == nullptr)
    return {};
  const std::string own_file = info.dli_fname;
  const size_t slash = own_file.rfind('/');
  return slash == std::string::npos ? std::string(".") : own_file.substr(0, slash);
}

const NvPrintModule* OpenModule() {
  const std::string folder = OwnFolder();
  if (folder.empty()) return nullptr;
  const std::string module_path = folder + "/" + kPrintModuleFile;
  void* handle = dlopen(module_path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return nullptr;
  const auto entry =
      reinterpret_cast<NvPrintModuleEntryFunction>(dlsym(handle, NV_PRINT_MODULE_ENTRY));
  const NvPrintModule* module = entry != nullptr ? entry(NV_PRINT_MODULE_VERSION) : nullptr;
  if (module == nullptr || module->version != NV_PRINT_MODULE_VERSION ||
      module->size < sizeof(NvPrintModule)) {
    dlclose(handle);
    return nullptr;
  }
  return module;
}

}  // namespace

const NvPrintModule* LoadedPrintModule() {
  // Only a success is kept, so a module installed later is found then.
  static constinit std::mutex loading;
  static const NvPrintModule* loaded = nullptr;
  const std::lock_guard<std::mutex> lock(loading);
  if (loaded == nullptr) loaded = OpenModule();
  return loaded;
}

}  // namespace nv::print
