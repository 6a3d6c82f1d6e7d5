/*
 * Measures a Qt font once, at construction, and leaves the conversion to the core's units, turning
 * their results into Qt sizes and rectangles.
 */
#include "common/window_units.h"

#include <QFontMetrics>

#include "common/core_bridge.h"

namespace vexbed {

namespace {

core::WindowUnits Measured(const QFont& font) {
  const QFontMetrics metrics(font);
  const int letters = metrics.horizontalAdvance(QLatin1String(core::kAverageWidthLetters));
  // height() is ascent plus descent, without the leading between lines.
  return {core::AverageCharWidth(letters), metrics.height()};
}

}  // namespace

QFont WindowFont() { return QFont(QLatin1String(core::kWindowFontFace), core::kWindowFontPoints); }

WindowUnits::WindowUnits(const QFont& font) : units_(Measured(font)) {}

QSize WindowUnits::Pixels(int width, int height) const { return FromCore(units_.Pixels(width, height)); }

QRect WindowUnits::Pixels(int x, int y, int width, int height) const {
  return FromCore(units_.Pixels(x, y, width, height));
}

}  // namespace vexbed
