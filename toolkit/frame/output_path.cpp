/*
 * Resolves output paths through the platform layer, with one more refusal for new outputs.
 */
#include "frame/output_path.h"

namespace nv {

std::optional<ResolvedPath> ResolveFullPath(std::string_view path) { return platform::FullPath(path); }

std::optional<ResolvedPath> ResolveOutputPath(std::string_view path) {
  auto resolved = ResolveFullPath(path);
  // A colon in a folder name passes: /a:b/c is accepted, /a/b:c refused.
  if (resolved && resolved->FileName().find(':') != std::string_view::npos) return std::nullopt;
  return resolved;
}

}  // namespace nv
