#include "platform/guid.h"

#include <objbase.h>

namespace nv::platform {

std::optional<std::string> NewGuidText() {
  GUID guid{};
  if (FAILED(CoCreateGuid(&guid))) return std::nullopt;
  wchar_t text[39] = {};
  if (StringFromGUID2(guid, text, 39) == 0) return std::nullopt;
  // Registry form holds only braces, hyphens and hexadecimal digits.
  return std::string(text, text + 38);
}

}  // namespace nv::platform
