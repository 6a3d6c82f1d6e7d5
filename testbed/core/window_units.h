// Window units are dialog units of a window's font: a quarter of the font's
// average character width across and an eighth of its height down. The
// front end measures the font ("Segoe UI", 9 points); the average width is
// that of the 52 Latin letters, rounded as Windows rounds its dialog base
// unit.
#pragma once

#include "core/geometry.h"

namespace vexbed::core {

inline constexpr char kWindowFontFace[] = "Segoe UI";
inline constexpr int kWindowFontPoints = 9;
// The text whose width the front end measures for AverageCharWidth.
inline constexpr char kAverageWidthLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// The average character width from the width of kAverageWidthLetters.
int AverageCharWidth(int letters_width);

class WindowUnits {
 public:
  // Both in pixels; values below 1 count as 1.
  WindowUnits(int average_char_width, int font_height);

  int PixelsAcross(int units) const;
  int PixelsDown(int units) const;
  Size Pixels(int width, int height) const;
  Rect Pixels(int x, int y, int width, int height) const;
  int UnitsAcross(int pixels) const;
  int UnitsDown(int pixels) const;

 private:
  int average_width_;  // pixels
  int height_;         // pixels
};

}  // namespace vexbed::core
