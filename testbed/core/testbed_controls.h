// The TestBed window as data: every control of each tab at its designed
// place and size in window units (from the window's top left), the fields
// that show the sample paths, and which action each button runs.
#pragma once

#include <span>
#include <string>

#include "core/message.h"
#include "core/sample_paths.h"

namespace vexbed::core {

// The window's designed size, in window units.
inline constexpr int kTestBedWidth = 456;
inline constexpr int kTestBedHeight = 218;

enum class ControlKind {
  kButton,   // icon left of its text
  kLabel,
  kHeading,  // bold
  kCaption,  // small maroon label under a path field
  kDisplay,  // display-only text in a small font; its text is set later
  kBox,      // light yellow fill behind the rows it surrounds
};

inline constexpr int kAuto = -1;  // the platform's default for that dimension

struct PlacedControl {
  ControlKind kind;
  const char* label;  // the control's name, such as "?BUTTON1:7"
  const char* text;
  int x, y, width, height;
  const char* icon = nullptr;  // an icon file name of the project's icons
};

std::span<const PlacedControl> BatchTabControls();
std::span<const PlacedControl> DataExtractionTabControls();
std::span<const PlacedControl> ViewerTabControls();
std::span<const PlacedControl> RetrieveTabControls();

// A display field and the path it shows.
struct PathDisplay {
  const char* label;
  std::string SamplePaths::*path;
};
std::span<const PathDisplay> PathDisplays();

// A button of the Batch, Data Extraction and Retrieve tabs and its action,
// run on the window's worker thread with the paths matched anew
// (SamplePaths::Found); "?BUTTON2", which also takes the spin's page
// (ExtractSelectedPageToJpg), is not among them.
struct ActionButton {
  const char* label;
  Messages (*action)(const SamplePaths& paths);
};
std::span<const ActionButton> ActionButtons();

inline constexpr char kSelectedPageButton[] = "?BUTTON2";

}  // namespace vexbed::core
