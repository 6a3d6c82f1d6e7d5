// Lexical output-path resolution: a resolved path is absolute, holds no
// empty, "." or ".." component, ends in a file name without ":", and
// resolving it again changes nothing.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "frame/output_path.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view path(reinterpret_cast<const char*>(data), size);
  const auto resolved = nv::ResolveOutputPath(path);
  if (!resolved) return 0;
  const std::string& full = resolved->full;
  if (full.empty() || full.front() != '/' || full.back() == '/') std::abort();
  if (full.find("//") != std::string::npos || full.find("/./") != std::string::npos ||
      full.find("/../") != std::string::npos) {
    std::abort();
  }
  const std::string_view name = resolved->FileName();
  if (name.empty() || name == "." || name == ".." || name.find(':') != std::string_view::npos ||
      name.find('/') != std::string_view::npos) {
    std::abort();
  }
  const auto again = nv::ResolveOutputPath(full);
  if (!again || again->full != full || again->directory_length != resolved->directory_length) {
    std::abort();
  }
  return 0;
}
