/*
 * Builds message texts: "|" becomes a line break, the CR of a CR LF pair is dropped, and a CR on
 * its own stays.
 */
#include "core/message.h"

namespace vexbed::core {

std::string DisplayText(std::string_view text) {
  std::string shown;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    shown += text[i] == '|' ? '\n' : text[i];
  }
  return shown;
}

std::string Returned(std::string_view export_name, int result) {
  return std::string(export_name) + " returned " + std::to_string(result);
}

}  // namespace vexbed::core
