// The NV_ExtractTest command grammar: an accepted text splits into two
// non-empty path fields without "|" that lie where the text has them, three
// positive numbers, and a last field without a further "|".
#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "render/extract_command.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view command(reinterpret_cast<const char*>(data), size);
  const auto parsed = nv::ParseExtractCommand(command);
  if (!parsed) return 0;
  for (const std::string_view path : {parsed->pdf_path, parsed->jpg_path}) {
    if (path.empty() || path.find('|') != std::string_view::npos) std::abort();
    if (path.data() < command.data() || path.data() + path.size() > command.data() + size) {
      std::abort();
    }
  }
  if (parsed->pdf_path.data() != command.data() || command[parsed->pdf_path.size()] != '|') {
    std::abort();
  }
  if (parsed->page < 1 || parsed->width < 1 || parsed->quality < 1) std::abort();
  const size_t last_bar = command.rfind('|');
  const auto bars = std::count(command.begin(), command.end(), '|');
  if (bars != 4 || command.substr(last_bar + 1).size() > 10) std::abort();
  return 0;
}
