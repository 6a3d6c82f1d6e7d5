/*
 * Lists the tour's tabs and buttons in visiting order and turns control labels into file name
 * parts, from which the message names are built.
 */
#include "core/tour_plan.h"

#include <cctype>

namespace vexbed::core {

std::span<const TourTab> TourTabs() {
  // Static, because the returned span views this vector and must not outlive it.
  static const std::vector<TourTab> tabs = {
      {"?OVERVIEW", "overview", {}},
      {"?TAB4_RETRIEVEMETA", "retrieve",
       {"?BUTTON1", "?BUTTON1:2", "?BUTTON1:5", "?BUTTON1:15", "?BUTTON1:12", "?BUTTON1:17"}},
      {"?TAB2_DATAEXTRACT", "extraction",
       {"?BUTTON1:3", "?BUTTON1:4", "?BUTTON2", "?BUTTON1:14", "?BUTTON1:18", "?BUTTON1:20", "?BUTTON1:19",
        "?BUTTON1:16"}},
      {"?TAB1_BATCH", "batch", {"?BUTTON1:7", "?BUTTON1:6", "?BUTTON1:8", "?BUTTON1:9"}},
      {"?TAB3_PDFVIEWER", "viewer", {}},
  };
  return tabs;
}

std::string TourFilePart(const std::string& label) {
  std::string part;
  for (char c : label) {
    if (c == '?') continue;
    // Windows forbids a colon in file names, and tolower needs a value in the unsigned char range.
    part += c == ':' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return part;
}

std::string TourMessageName(const std::string& pressed, int number) {
  return "message-" + TourFilePart(pressed) + "-" + std::to_string(number);
}

}  // namespace vexbed::core
