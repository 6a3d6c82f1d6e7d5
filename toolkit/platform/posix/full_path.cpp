#include "platform/full_path.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace nv::platform {
namespace {

std::optional<std::string> CurrentFolder() {
  std::vector<char> buffer(4096);
  while (getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) return std::nullopt;
    buffer.resize(buffer.size() * 2);
  }
  return std::string(buffer.data());
}

std::vector<std::string_view> NormalisedComponents(std::string_view absolute) {
  std::vector<std::string_view> kept;
  size_t at = 0;
  while (at < absolute.size()) {
    const size_t end = std::min(absolute.find('/', at), absolute.size());
    const std::string_view part = absolute.substr(at, end - at);
    at = end + 1;
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (!kept.empty()) kept.pop_back();
      continue;
    }
    kept.push_back(part);
  }
  return kept;
}

}  // namespace

// Lexical: a relative path is joined to the current folder, repeated "/"
// collapse, "." and ".." are removed by name (".." at the root stays there).
// No link is followed.
std::optional<ResolvedPath> FullPath(std::string_view path) {
  // A trailing separator names a folder: there is no file-name part.
  if (path.empty() || path.back() == '/') return std::nullopt;
  std::string absolute;
  if (path.front() != '/') {
    const auto folder = CurrentFolder();
    if (!folder) return std::nullopt;
    absolute = *folder + "/";
  }
  absolute += path;

  const auto components = NormalisedComponents(absolute);
  if (components.empty()) return std::nullopt;
  ResolvedPath resolved;
  for (const auto part : components) {
    resolved.directory_length = resolved.full.size() + 1;
    resolved.full += '/';
    resolved.full += part;
  }
  return resolved;
}

bool CurrentFolderIsGone(std::string_view path) {
  return !path.empty() && path.front() != '/' && !CurrentFolder();
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  return std::string(folder) + "/" + std::string(name);
}

}  // namespace nv::platform
