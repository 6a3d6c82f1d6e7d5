/*
 * Converts between window units and pixels by measuring a font once, in the constructor, and
 * scaling by the two sizes kept from then on. Both directions round to whole numbers, so a value
 * converted there and back need not return unchanged.
 */
#include "common/window_units.h"

#include <QFontMetrics>
#include <cmath>

namespace vexbed {

namespace {

// The average width is that of the 52 Latin letters, rounded as the original
// platform rounds its dialog base unit.
int AverageLetterWidth(const QFontMetrics& metrics) {
  const int letters =
      metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  // Dividing by 26 leaves twice the average, so adding 1 before halving rounds a half up: 390
  // pixels give 15, then 16 / 2 = 8.
  return (letters / 26 + 1) / 2;
}

int Scale(int value, int numerator, int denominator) {
  // The product is formed in double, out of reach of int overflow, and halves round away from
  // zero: 5 units at an average width of 6 are 30 / 4 = 7.5, so 8 pixels.
  return static_cast<int>(std::lround(static_cast<double>(value) * numerator / denominator));
}

}  // namespace

QFont WindowFont() {
  QFont font(QStringLiteral("Segoe UI"), 9);
  return font;
}

WindowUnits::WindowUnits(const QFont& font) {
  const QFontMetrics metrics(font);
  // Both sizes are kept at 1 or more because the conversions back to units divide by them.
  average_width_ = std::max(1, AverageLetterWidth(metrics));
  height_ = std::max(1, metrics.height());
}

int WindowUnits::PixelsAcross(int units) const { return Scale(units, average_width_, 4); }
int WindowUnits::PixelsDown(int units) const { return Scale(units, height_, 8); }

QSize WindowUnits::Pixels(int width, int height) const {
  return {PixelsAcross(width), PixelsDown(height)};
}

QRect WindowUnits::Pixels(int x, int y, int width, int height) const {
  return {QPoint(PixelsAcross(x), PixelsDown(y)), Pixels(width, height)};
}

int WindowUnits::UnitsAcross(int pixels) const { return Scale(pixels, 4, average_width_); }
int WindowUnits::UnitsDown(int pixels) const { return Scale(pixels, 8, height_); }

}  // namespace vexbed
