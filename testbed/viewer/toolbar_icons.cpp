/*
 * Draws each toolbar picture as a vector path in a unit square and paints it at several pixel
 * sizes into one icon. DrawingOf picks the path and whether it is stroked or filled, and Draw
 * scales the painter so that the same coordinates fit every size.
 */
#include "viewer/toolbar_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace vexbed {

using core::ToolbarPicture;

namespace {

constexpr QColor kInk(40, 53, 147);
// Pixel sides drawn separately, so lines stay sharper than in one scaled picture.
constexpr int kSides[] = {16, 24, 32};

// A triangle pointing left or right inside the unit square, from x0 to x1.
QPainterPath Arrow(double x0, double x1, bool right) {
  QPainterPath path;
  // Arrow(0.3, 0.8, false) has its tip at 0.3 and its base at 0.8.
  const double tip = right ? x1 : x0;
  const double base = right ? x0 : x1;
  path.moveTo(base, 0.2);
  path.lineTo(tip, 0.5);
  path.lineTo(base, 0.8);
  path.closeSubpath();
  return path;
}

QPainterPath Bar(double x) {
  QPainterPath path;
  path.addRect(QRectF(x, 0.2, 0.1, 0.6));
  return path;
}

QPainterPath Printer() {
  QPainterPath path;
  path.addRect(QRectF(0.3, 0.12, 0.4, 0.25));
  path.addRoundedRect(QRectF(0.12, 0.37, 0.76, 0.33), 0.06, 0.06);
  // Overlaps the body from 0.6 to 0.7; the path's default odd-even rule leaves that strip
  // unfilled, which sets the sheet off from the body.
  path.addRect(QRectF(0.3, 0.6, 0.4, 0.28));
  return path;
}

QPainterPath Cross() {
  QPainterPath path;
  path.moveTo(0.25, 0.25);
  path.lineTo(0.75, 0.75);
  path.moveTo(0.75, 0.25);
  path.lineTo(0.25, 0.75);
  return path;
}

QPainterPath Magnifier() {
  QPainterPath path;
  path.addEllipse(QRectF(0.15, 0.15, 0.45, 0.45));
  path.moveTo(0.53, 0.53);
  path.lineTo(0.85, 0.85);
  return path;
}

struct Drawing {
  QPainterPath path;
  bool stroked;
};

Drawing DrawingOf(ToolbarPicture picture) {
  switch (picture) {
    // The bar spans 0.2 to 0.3 and so touches the arrow's tip; kLastPage mirrors this.
    case ToolbarPicture::kFirstPage: return {Bar(0.2) + Arrow(0.3, 0.8, false), false};
    case ToolbarPicture::kPreviousPage: return {Arrow(0.25, 0.75, false), false};
    case ToolbarPicture::kNextPage: return {Arrow(0.25, 0.75, true), false};
    case ToolbarPicture::kLastPage: return {Arrow(0.2, 0.7, true) + Bar(0.7), false};
    case ToolbarPicture::kPrinter: return {Printer(), false};
    case ToolbarPicture::kMagnifier: return {Magnifier(), true};
    case ToolbarPicture::kClose: return {Cross(), true};
  }
  return {};
}

QPixmap Draw(const Drawing& drawing, int side) {
  QPixmap pixmap(side, side);
  // A new pixmap's contents are undefined until filled.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(side, side);
  if (drawing.stroked) {
    // The pen width is scaled too: 0.12 is about 1.9 pixels at side 16 and 3.8 at 32.
    painter.setPen(QPen(kInk, 0.12, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(drawing.path);
  } else {
    painter.setPen(Qt::NoPen);
    painter.setBrush(kInk);
    painter.drawPath(drawing.path);
  }
  return pixmap;
}

}  // namespace

QIcon ToolbarIcon(ToolbarPicture picture) {
  const Drawing drawing = DrawingOf(picture);
  QIcon icon;
  for (int side : kSides) icon.addPixmap(Draw(drawing, side));
  return icon;
}

}  // namespace vexbed
