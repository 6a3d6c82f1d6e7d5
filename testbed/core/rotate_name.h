// The name a rotated copy is saved under: the name chosen in the save
// dialog without trailing blanks, with ".pdf" added unless it already ends
// so in any letter case, as the UTF-8 bytes the library reads.
#pragma once

#include <string>

namespace vexbed::core {

inline constexpr std::size_t kSaveNameBytes = 1024;

struct RotatedName {
  std::string utf8;     // empty when `refusal` says why there is none
  std::string refusal;  // the text of the "Rotate PDF" message
};

// `chosen` as the dialog gives it, in UTF-16.
RotatedName RotatedSaveName(std::u16string_view chosen);

}  // namespace vexbed::core
