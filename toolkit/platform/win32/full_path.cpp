#include "platform/full_path.h"

#include <windows.h>

#include <vector>

#include "platform/win32/wide_text.h"

namespace nv::platform {

// GetFullPathNameW: against the current folder (of the drive, for "C:x"),
// "/" becomes "\", "." and ".." go. Refused when the answer does not fit
// the size it asked for or there is no file-name part.
std::optional<ResolvedPath> FullPath(std::string_view path) {
  const auto wide = Widen(path);
  if (!wide || wide->empty()) return std::nullopt;
  const DWORD needed = GetFullPathNameW(wide->c_str(), 0, nullptr, nullptr);
  if (needed == 0) return std::nullopt;
  std::vector<wchar_t> full(needed);
  wchar_t* file_part = nullptr;
  const DWORD length = GetFullPathNameW(wide->c_str(), needed, full.data(), &file_part);
  if (length == 0 || length >= needed || file_part == nullptr || *file_part == L'\0') {
    return std::nullopt;
  }
  const std::wstring_view resolved(full.data(), length);
  const auto directory = Narrow(resolved.substr(0, static_cast<size_t>(file_part - full.data())));
  const auto utf8 = Narrow(resolved);
  if (!directory || !utf8) return std::nullopt;
  return ResolvedPath{*utf8, directory->size()};
}

// Windows keeps a process's current folder from being removed.
bool CurrentFolderIsGone(std::string_view) { return false; }

std::string JoinPath(std::string_view folder, std::string_view name) {
  return std::string(folder) + "\\" + std::string(name);
}

}  // namespace nv::platform
