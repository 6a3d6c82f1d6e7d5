// Full-path resolution of output paths.
#pragma once

#include <optional>
#include <string_view>

#include "platform/full_path.h"

namespace nv {

// Makes a path absolute by the system's rules (platform/full_path.h)
// against the current folder at the time of the call; nothing needs to
// exist. Refused when the path ends in a separator or no file name is left.
// Used as it is by outputs that replace a file and are guarded by file
// identity instead (JPEG export, the print source).
std::optional<ResolvedPath> ResolveFullPath(std::string_view path);

// True when the path is relative and the current folder it would be joined
// to cannot be read (it was removed). Such a path is not a bad argument: its
// output cannot be made, which the export reports as it reports any output
// that cannot be created.
using platform::CurrentFolderIsGone;

// ResolveFullPath for an output: also refused when the file name holds ":"
// (a stream name on the original platform).
std::optional<ResolvedPath> ResolveOutputPath(std::string_view path);

}  // namespace nv
