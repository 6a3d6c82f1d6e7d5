// The command text of NV_ExtractTest: five fields separated by "|",
//   pdfPath "|" page "|" jpgPath "|" width "|" quality
// The first four fields end at the next "|" and must not be empty; the fifth
// is everything after the fourth "|", further bars included. The numbers
// are positive decimals (1 to 10 ASCII digits, no sign or blank, at least 1).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace nv {

// The paths are ranges inside the command text, not NUL-terminated there.
struct ExtractCommand {
  std::string_view pdf_path;
  int32_t page = 0;
  std::string_view jpg_path;
  int32_t width = 0;
  int32_t quality = 0;
};

// Nothing when the text does not follow the grammar.
std::optional<ExtractCommand> ParseExtractCommand(std::string_view command);

}  // namespace nv
