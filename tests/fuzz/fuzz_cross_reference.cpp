// Joining a cross-reference table: whatever the bytes, a joined table is one
// subsection from object 0 (joining it again changes nothing) and keeps
// everything from "trailer" on as it was.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "frame/cross_reference.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view file_end(reinterpret_cast<const char*>(data), size);
  const auto joined = nv::JoinedCrossReference(file_end);
  if (!joined) return 0;
  if (nv::JoinedCrossReference(*joined)) std::abort();
  const size_t trailer = file_end.find("trailer");
  if (trailer == std::string_view::npos || !joined->ends_with(file_end.substr(trailer))) {
    std::abort();
  }
  return 0;
}
