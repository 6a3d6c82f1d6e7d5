/*
 * Converts between pixels and window units. Each conversion rounds, so a round trip can shift: at
 * an average width of 7, 1 pixel becomes 1 unit, which is 2 pixels.
 */
#include "core/window_units.h"

#include <algorithm>
#include <cmath>

namespace vexbed::core {

namespace {

int Scale(int value, int numerator, int denominator) {
  return static_cast<int>(std::lround(static_cast<double>(value) * numerator / denominator));
}

}  // namespace

// Dividing by 26 gives twice the average of 52 letters; adding 1 before halving rounds up, so 390
// gives 15, then 8.
int AverageCharWidth(int letters_width) { return (letters_width / 26 + 1) / 2; }

// The minimum of 1 keeps UnitsAcross and UnitsDown from dividing by zero.
WindowUnits::WindowUnits(int average_char_width, int font_height)
    : average_width_(std::max(1, average_char_width)), height_(std::max(1, font_height)) {}

int WindowUnits::PixelsAcross(int units) const { return Scale(units, average_width_, 4); }
int WindowUnits::PixelsDown(int units) const { return Scale(units, height_, 8); }

Size WindowUnits::Pixels(int width, int height) const { return {PixelsAcross(width), PixelsDown(height)}; }

Rect WindowUnits::Pixels(int x, int y, int width, int height) const {
  return {PixelsAcross(x), PixelsDown(y), PixelsAcross(width), PixelsDown(height)};
}

int WindowUnits::UnitsAcross(int pixels) const { return Scale(pixels, 4, average_width_); }
int WindowUnits::UnitsDown(int pixels) const { return Scale(pixels, 8, height_); }

}  // namespace vexbed::core
