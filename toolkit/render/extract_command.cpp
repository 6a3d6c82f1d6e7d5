/*
 * Cuts the command text into five views without copying, then turns three of them into numbers;
 * one bad piece refuses the whole command.
 */
#include "render/extract_command.h"

#include <array>

#include "base/decimal.h"

namespace nv {

namespace {

constexpr size_t kFieldCount = 5;

// Splits off the first four fields at their "|"; the last field keeps the
// rest of the text unchanged.
std::optional<std::array<std::string_view, kFieldCount>> SplitFields(std::string_view command) {
  std::array<std::string_view, kFieldCount> fields;
  for (size_t i = 0; i + 1 < kFieldCount; ++i) {
    const size_t bar = command.find('|');
    // A bar at 0 is an empty field, as the second in "a.pdf||b.jpg|800|90".
    if (bar == std::string_view::npos || bar == 0) return std::nullopt;
    fields[i] = command.substr(0, bar);
    command.remove_prefix(bar + 1);
  }
  // For "a.pdf|2|b.jpg|800|90|x" this is "90|x", which then fails as a number.
  fields[kFieldCount - 1] = command;
  return fields;
}

}  // namespace

std::optional<ExtractCommand> ParseExtractCommand(std::string_view command) {
  const auto fields = SplitFields(command);
  if (!fields) return std::nullopt;
  const auto page = ParsePositiveDecimal((*fields)[1]);
  const auto width = ParsePositiveDecimal((*fields)[3]);
  const auto quality = ParsePositiveDecimal((*fields)[4]);
  if (!page || !width || !quality) return std::nullopt;
  // Both paths still point into the caller's text, which must outlive the result.
  return ExtractCommand{(*fields)[0], *page, (*fields)[2], *width, *quality};
}

}  // namespace nv
