#include "render/posix/print_module_loader.h"

#include <mutex>

#include "platform/process_lock.h"
#include "platform/sibling_module.h"

namespace nv::print {
namespace {

// The static core linked into a test program has no private folder beside
// it, so it runs without the module.
const NvPrintModule* OpenModule() {
  void* handle = platform::OpenPrivateModule(kPrintModuleName,
                                             reinterpret_cast<const void*>(&LoadedPrintModule));
  if (handle == nullptr) return nullptr;
  const auto entry = reinterpret_cast<NvPrintModuleEntryFunction>(
      platform::ModuleEntry(handle, NV_PRINT_MODULE_ENTRY));
  const NvPrintModule* module = entry != nullptr ? entry(NV_PRINT_MODULE_VERSION) : nullptr;
  if (module == nullptr || module->version != NV_PRINT_MODULE_VERSION ||
      module->size < sizeof(NvPrintModule)) {
    platform::CloseModule(handle);
    return nullptr;
  }
  return module;
}

}  // namespace

const NvPrintModule* LoadedPrintModule() {
  // Only a success is kept, so a module installed later is found then.
  static constinit platform::ProcessLock loading;
  static const NvPrintModule* loaded = nullptr;
  const std::lock_guard<platform::ProcessLock> lock(loading);
  if (loaded == nullptr) loaded = OpenModule();
  return loaded;
}

}  // namespace nv::print
