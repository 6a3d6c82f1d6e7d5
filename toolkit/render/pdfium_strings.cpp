/*
 * Makes the second, filling call of a two-call text read: size 6 gives three units, two of them
 * returned.
 */
#include "render/pdfium_strings.h"

namespace nv {

std::optional<std::u16string> FetchUtf16(unsigned long size, const Utf16Getter& get) {
  if (size < 2 || size % 2 != 0) return std::nullopt;
  std::u16string units(size / 2, u'\0');
  if (get(units.data(), size) != size) return std::nullopt;
  if (units.back() != u'\0') return std::nullopt;
  units.pop_back();
  return units;
}

}  // namespace nv
