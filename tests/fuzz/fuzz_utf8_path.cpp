// The strict UTF-8 rules: whatever the bytes, the validator and the two
// converters agree, and an accepted path converts to UTF-16 and back
// unchanged.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "frame/text_arguments.h"
#include "base/unicode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const bool strict = nv::IsStrictUtf8(bytes);
  const auto utf16 = nv::Utf8ToUtf16(bytes);
  if (strict != utf16.has_value()) std::abort();
  if (utf16 && nv::Utf16ToUtf8(*utf16) != bytes) std::abort();
  const auto path = nv::Utf8PathArgument(bytes);
  const bool expected = strict && size > 0 && size <= nv::kPathLimit &&
                        bytes.find('|') == std::string_view::npos;
  if (path.has_value() != expected) std::abort();
  // The reverse direction on arbitrary code units never accepts a lone
  // surrogate, so what it gives is always strict.
  const std::u16string_view units(reinterpret_cast<const char16_t*>(data), size / 2);
  const auto back = nv::Utf16ToUtf8(units);
  if (back && !nv::IsStrictUtf8(*back)) std::abort();
  return 0;
}
