// Window units are dialog units of a window's font: a quarter of the font's
// average character width across and an eighth of its height down, measured
// as the original platform measures them.
#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace vexbed {

// "Segoe UI", as every window asks for; Qt falls back to a face it has.
QFont WindowFont();

class WindowUnits {
 public:
  explicit WindowUnits(const QFont& font);

  int PixelsAcross(int units) const;
  int PixelsDown(int units) const;
  QSize Pixels(int width, int height) const;
  QRect Pixels(int x, int y, int width, int height) const;
  int UnitsAcross(int pixels) const;
  int UnitsDown(int pixels) const;

 private:
  int average_width_;  // pixels
  int height_;         // pixels
};

}  // namespace vexbed
