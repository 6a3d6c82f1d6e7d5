// Builds a window's controls from a table: kind, label (the object name),
// text, and position and size in window units, measured from the window's
// top left, exactly as the window is laid out.
#pragma once

#include <QPoint>
#include <span>

#include "common/window_units.h"

class QWidget;

namespace vexbed {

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
  const char* label;
  const char* text;
  int x, y, width, height;
  const char* icon = nullptr;
};

// Creates the controls as children of `parent`, whose top left lies at
// `parent_origin` (window pixels) within the window.
void PlaceControls(QWidget* parent, QPoint parent_origin, const WindowUnits& units,
                   std::span<const PlacedControl> controls);

}  // namespace vexbed
