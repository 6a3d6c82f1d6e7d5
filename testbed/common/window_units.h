// Window units (the core's dialog units) of a Qt font: the font's average
// character width and height measured by Qt, the arithmetic the core's.
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

#include "core/window_units.h"

namespace vexbed {

// "Segoe UI", as every window asks for; Qt falls back to a face it has.
QFont WindowFont();

class WindowUnits {
 public:
  explicit WindowUnits(const QFont& font);

  int PixelsAcross(int units) const { return units_.PixelsAcross(units); }
  int PixelsDown(int units) const { return units_.PixelsDown(units); }
  QSize Pixels(int width, int height) const;
  QRect Pixels(int x, int y, int width, int height) const;
  int UnitsAcross(int pixels) const { return units_.UnitsAcross(pixels); }
  int UnitsDown(int pixels) const { return units_.UnitsDown(pixels); }

 private:
  core::WindowUnits units_;
};

// A rectangle in window units as pixels.
inline QRect PixelsOf(const WindowUnits& units, core::Rect rect) {
  return units.Pixels(rect.x, rect.y, rect.width, rect.height);
}

}  // namespace vexbed
