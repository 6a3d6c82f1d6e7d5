// The font every window asks for, "Segoe UI" at 9 points, and its dialog
// units, the window units of the INI file and of every control's place.
// Where "Segoe UI" is not installed (Wine has none), the system's message
// font stands in, with the same arithmetic.
#pragma once

#include <windows.h>

#include "core/geometry.h"
#include "core/window_units.h"

namespace vexbed::win32 {

// One font for the whole program, made on first use; never deleted.
HFONT WindowFont();
// The font in bold, for labels and headings; and a small one for paths.
HFONT BoldWindowFont();
HFONT SmallWindowFont();

// The window font's units, measured once.
const core::WindowUnits& Units();

// Dialog units to pixels and back, rounded to the nearest pixel or unit.
int PixelsAcross(int units);
int PixelsDown(int units);
int UnitsAcross(int pixels);
int UnitsDown(int pixels);
RECT PixelRect(int x, int y, int width, int height);
RECT PixelRect(const core::Rect& units);

}  // namespace vexbed::win32
