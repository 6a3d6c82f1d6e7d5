// Full-path resolution, the system's rules: on POSIX a lexical one, on
// Windows GetFullPathNameW.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace nv {

struct ResolvedPath {
  std::string full;
  size_t directory_length = 0;  // includes the trailing separator

  std::string_view Directory() const { return std::string_view(full).substr(0, directory_length); }
  std::string_view FileName() const { return std::string_view(full).substr(directory_length); }
};

namespace platform {

// The full form of a path against the current folder at the time of the
// call; nothing needs to exist. Refused when no file-name part is left.
std::optional<ResolvedPath> FullPath(std::string_view path);

// True when the path is relative and the current folder it would be joined
// to cannot be read (it was removed).
bool CurrentFolderIsGone(std::string_view path);

// A name inside a folder, joined with the system's separator.
std::string JoinPath(std::string_view folder, std::string_view name);

}  // namespace platform
}  // namespace nv
