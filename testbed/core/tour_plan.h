// What the tour shows, for both front ends: the tabs in the order it opens
// them, the buttons it presses on each over the sample set, the viewer
// button it opens the viewer with, the text it finds there, and the names
// of its pictures.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace vexbed::core {

struct TourTab {
  const char* tab;        // the tab's label, "?OVERVIEW" and so on
  const char* file_part;  // "overview": the picture is "testbed-overview"
  std::vector<const char*> buttons;
};

std::span<const TourTab> TourTabs();

// Bookmarks.pdf: its viewer has a Bookmarks button.
inline constexpr char kTourViewerButton[] = "?BUTTON1:21";
inline constexpr char kTourFindText[] = "page 3";
inline constexpr char kTourPictureType[] = ".png";

// A control's label as part of a file name: "?BUTTON1:15" is "button1-15".
std::string TourFilePart(const std::string& label);

// The name of the `number`th message (from 1) of the button `pressed`.
std::string TourMessageName(const std::string& pressed, int number);

}  // namespace vexbed::core
