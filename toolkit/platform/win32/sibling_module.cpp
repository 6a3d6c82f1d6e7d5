/*
 * Loads a DLL from the folder of the module that contains a given address. OpenPrivateModule joins
 * that folder and the DLL's file name into a full path; ModuleEntry and CloseModule then work on
 * the handle it returns.
 */
#include "platform/sibling_module.h"

#include <windows.h>

#include <vector>

#include "platform/win32/wide_text.h"

namespace nv::platform {
namespace {

// The folder of the module (DLL or program) holding the address, with its
// trailing "\".
std::wstring FolderOf(const void* own_address) {
  HMODULE own = nullptr;
  // Without the unchanged-refcount flag, each call would add a reference that nothing here
  // releases.
  if (!GetModuleHandleExW(
          GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
          static_cast<LPCWSTR>(own_address), &own)) {
    return {};
  }
  std::vector<wchar_t> name(32768);
  const DWORD length = GetModuleFileNameW(own, name.data(), static_cast<DWORD>(name.size()));
  // A name cut short is reported as the full buffer size.
  if (length == 0 || length >= name.size()) return {};
  const std::wstring file(name.data(), length);
  const size_t slash = file.find_last_of(L"\\/");
  return slash == std::wstring::npos ? std::wstring() : file.substr(0, slash + 1);
}

}  // namespace

std::string ModuleFileName(std::string_view base_name) {
  return std::string(base_name) + ".dll";
}

void* OpenPrivateModule(std::string_view base_name, const void* own_address) {
  const std::wstring folder = FolderOf(own_address);
  const auto file = Widen(ModuleFileName(base_name));
  // With an empty folder, the bare file name would be looked up along the system's search path.
  if (folder.empty() || !file) return nullptr;
  const std::wstring path = folder + *file;
  return LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

void* ModuleEntry(void* module, const char* name) {
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(module), name));
}

void CloseModule(void* module) { FreeLibrary(static_cast<HMODULE>(module)); }

}  // namespace nv::platform
