// Full-path resolution of output paths.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace nv {

struct ResolvedPath {
  std::string full;
  size_t directory_length = 0;  // includes the trailing "/"

  std::string_view Directory() const { return std::string_view(full).substr(0, directory_length); }
  std::string_view FileName() const { return std::string_view(full).substr(directory_length); }
};

// Makes a path absolute lexically: a relative path is joined to the current
// folder at the time of the call, repeated "/" collapse, "." and ".." are
// removed by name (".." at the root stays there). No link is followed and
// nothing needs to exist. Refused when the path ends in "/" or no file name
// is left. Used as it is by outputs that replace a file and are guarded by
// file identity instead (JPEG export, the print source).
std::optional<ResolvedPath> ResolveFullPath(std::string_view path);

// True when the path is relative and the current folder it would be joined
// to cannot be read (it was removed). Such a path is not a bad argument: its
// output cannot be made, which the export reports as it reports any output
// that cannot be created.
bool CurrentFolderIsGone(std::string_view path);

// ResolveFullPath for an output: also refused when the file name holds ":"
// (a stream name on the original platform).
std::optional<ResolvedPath> ResolveOutputPath(std::string_view path);

}  // namespace nv
