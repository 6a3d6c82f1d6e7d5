/*
 * Stores a window's state in an INI section and reads it back. Reading depends on the maximize
 * entry: without a valid one, the other keys are not looked at. Position and size are restored as
 * separate pairs, so a bad number drops its own pair and leaves the other.
 */
#include "core/window_placement.h"

#include <climits>
#include <string>

#include "core/text.h"

namespace vexbed::core {

namespace {

constexpr char kMaximize[] = "Maximize";
constexpr char kMinimize[] = "Minimize";
constexpr char kXPos[] = "XPos";
constexpr char kYPos[] = "YPos";
constexpr char kWidth[] = "Width";
constexpr char kHeight[] = "Height";

const char* YesNo(bool value) { return value ? "Yes" : "No"; }

// "Yes" or "No"; anything else is not a valid entry.
std::optional<bool> ReadYesNo(const IniLines& ini, std::string_view section, std::string_view key) {
  // A missing key becomes empty text, which matches neither word and so counts as invalid.
  const std::string value = ini.Value(section, key).value_or(std::string());
  if (EqualIgnoringCase(value, "Yes")) return true;
  if (EqualIgnoringCase(value, "No")) return false;
  return std::nullopt;
}

std::optional<int> ReadNumber(const IniLines& ini, std::string_view section, std::string_view key) {
  const std::optional<long long> value = WholeNumber(ini.Value(section, key).value_or(std::string()));
  // The range is checked while the value is still long long, because the cast to int could
  // otherwise change it.
  if (!value || *value < INT_MIN || *value > INT_MAX) return std::nullopt;
  return static_cast<int>(*value);
}

}  // namespace

void WritePlacement(IniLines& ini, std::string_view section, const PlacementState& state, bool resizable) {
  ini.SetValue(section, kMaximize, YesNo(state.maximized));
  ini.SetValue(section, kMinimize, YesNo(state.minimized));
  // Stopping here leaves the position and size from an earlier normal close in the section, where
  // ReadPlacement still finds them.
  if (state.maximized || state.minimized) return;
  ini.SetValue(section, kXPos, std::to_string(state.units.x));
  ini.SetValue(section, kYPos, std::to_string(state.units.y));
  if (!resizable) return;
  ini.SetValue(section, kWidth, std::to_string(state.units.width));
  ini.SetValue(section, kHeight, std::to_string(state.units.height));
}

std::optional<RestoredPlacement> ReadPlacement(const IniLines& ini, std::string_view section, bool resizable) {
  const std::optional<bool> maximized = ReadYesNo(ini, section, kMaximize);
  if (!maximized) return std::nullopt;
  RestoredPlacement placement;
  placement.maximized = *maximized;
  // Maximize wins when both entries say "Yes", and a missing or invalid minimize entry counts as
  // "No".
  placement.minimized = !*maximized && ReadYesNo(ini, section, kMinimize).value_or(false);
  const std::optional<int> x = ReadNumber(ini, section, kXPos);
  const std::optional<int> y = ReadNumber(ini, section, kYPos);
  if (x && y) placement.position = Point{*x, *y};
  const std::optional<int> width = ReadNumber(ini, section, kWidth);
  const std::optional<int> height = ReadNumber(ini, section, kHeight);
  // Size entries left in the section are ignored for a window that cannot be resized.
  if (resizable && width && height) placement.size = Size{*width, *height};
  return placement;
}

}  // namespace vexbed::core
