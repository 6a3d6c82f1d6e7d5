// Window positions and sizes kept in the INI file, one section per window
// procedure ("Main", "TestBed", "About"), keys "Maximize", "Minimize",
// "XPos", "YPos", "Width", "Height", positions and sizes in window units.
// The front end reads its window's state and converts pixels to units.
#pragma once

#include <optional>
#include <string_view>

#include "core/geometry.h"
#include "core/ini_file.h"

namespace vexbed::core {

inline constexpr char kIniFileName[] = "Vexbed.INI";  // in the current folder at start-up
inline constexpr char kMainSection[] = "Main";
inline constexpr char kTestBedSection[] = "TestBed";
inline constexpr char kAboutSection[] = "About";

// The state a window closes in, in window units.
struct PlacementState {
  bool maximized = false;
  bool minimized = false;
  Rect units;  // position and size of the normal window
};

// Writes always "Maximize" and "Minimize"; the position only for a normal
// window; its size only when it is resizable as well. Keys not written keep
// what they held.
void WritePlacement(IniLines& ini, std::string_view section, const PlacementState& state, bool resizable);

struct RestoredPlacement {
  bool maximized = false;
  bool minimized = false;            // only when not maximized
  std::optional<Point> position;
  std::optional<Size> size;          // only for a resizable window
};

// What the section says; none without a valid "Maximize" entry ("Yes" or
// "No", any case), which leaves the window where and as large as it is.
std::optional<RestoredPlacement> ReadPlacement(const IniLines& ini, std::string_view section, bool resizable);

}  // namespace vexbed::core
