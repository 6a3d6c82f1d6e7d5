// A message of the test bed, as a front end shows it: a box with its caption
// (none when empty), the text and one "OK" button. A button's outcome is a
// list of messages, shown one after the other, each once the previous one
// was answered.
#pragma once

#include <string>
#include <vector>

namespace vexbed::core {

struct Message {
  std::string caption;  // empty: the box has none
  std::string text;     // "|" starts a new line
  bool operator==(const Message&) const = default;
};

using Messages = std::vector<Message>;

// The text as the box shows it: "|" and CR LF break lines ("\n").
std::string DisplayText(std::string_view text);

// "<export> returned <result>", the text of an unexpected result.
std::string Returned(std::string_view export_name, int result);

}  // namespace vexbed::core
