/*
 * Turns the chosen name into either the UTF-8 name to save under or a refusal text. The first
 * check that applies decides, so exactly one of the two fields is filled.
 */
#include "core/rotate_name.h"

#include <optional>

#include "core/text.h"

namespace vexbed::core {

namespace {

constexpr std::string_view kExtension = ".pdf";

}  // namespace

RotatedName RotatedSaveName(std::u16string_view chosen) {
  while (!chosen.empty() && chosen.back() == u' ') chosen.remove_suffix(1);
  const std::optional<std::string> utf8 = Utf8FromUtf16(chosen);
  if (!utf8) return {{}, "The selected filename could not be encoded as UTF-8."};
  if (EndsWithIgnoringCase(*utf8, kExtension)) return {*utf8, {}};
  // With ".pdf" added the name must stay below 1024 bytes: 1019 + 4 = 1023 passes, 1020 + 4 is
  // refused.
  if (utf8->size() + kExtension.size() >= kSaveNameBytes) return {{}, "The output filename is too long."};
  return {*utf8 + std::string(kExtension), {}};
}

}  // namespace vexbed::core
