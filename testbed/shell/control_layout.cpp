/*
 * Turns a table of placed controls into Qt child widgets. PlaceControls goes through the table in
 * order: MakeControl picks the maker for the kind, and the finished widget then gets its object
 * name, size and position. The makers set text, icon and font but no geometry, because an
 * automatic size is only known once those are set.
 */
#include "shell/control_layout.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "shell/icons.h"

namespace vexbed {

namespace {

using core::ControlKind;
using core::PlacedControl;

// Works on fonts sized in points, as pointSizeF is -1 for one sized in pixels. A 10 point font at
// 0.75 becomes 7.5; bold is cleared unless asked for.
QFont Scaled(QFont font, double factor, bool bold = false) {
  font.setPointSizeF(font.pointSizeF() * factor);
  font.setBold(bold);
  return font;
}

QWidget* MakeButton(const PlacedControl& placed, QWidget* parent) {
  auto* button = new QPushButton(QString::fromUtf8(placed.text), parent);
  if (placed.icon != nullptr) button->setIcon(ProjectIcon(QLatin1String(placed.icon)));
  return button;
}

QWidget* MakeLabel(const PlacedControl& placed, QWidget* parent) {
  auto* label = new QLabel(QString::fromUtf8(placed.text), parent);
  if (placed.kind == ControlKind::kHeading) label->setFont(Scaled(label->font(), 1.0, true));
  if (placed.kind == ControlKind::kCaption) {
    label->setFont(Scaled(label->font(), 0.75));
    label->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0);"));
  }
  return label;
}

QWidget* MakeDisplay(QWidget* parent) {
  auto* display = new QLineEdit(parent);
  display->setReadOnly(true);
  display->setFrame(false);
  display->setFont(Scaled(display->font(), 0.85));
  display->setStyleSheet(QStringLiteral("background: transparent;"));
  // A click gives focus for selecting and copying the text, while Tab passes the field by.
  display->setFocusPolicy(Qt::ClickFocus);
  return display;
}

QWidget* MakeBox(QWidget* parent) {
  auto* box = new QFrame(parent);
  box->setFrameShape(QFrame::Box);
  box->setStyleSheet(QStringLiteral("QFrame { background: rgb(255, 255, 225); border: 1px solid rgb(200, 200, 160); }"));
  return box;
}

QWidget* MakeControl(const PlacedControl& placed, QWidget* parent) {
  switch (placed.kind) {
    case ControlKind::kButton: return MakeButton(placed, parent);
    case ControlKind::kDisplay: return MakeDisplay(parent);
    case ControlKind::kBox: return MakeBox(parent);
    default: return MakeLabel(placed, parent);
  }
}

}  // namespace

void PlaceControls(QWidget* parent, QPoint parent_origin, const WindowUnits& units,
                   std::span<const core::PlacedControl> controls) {
  for (const PlacedControl& placed : controls) {
    QWidget* control = MakeControl(placed, parent);
    control->setObjectName(QLatin1String(placed.label));
    const QSize hint = control->sizeHint();
    const int width = placed.width == core::kAuto ? hint.width() : units.PixelsAcross(placed.width);
    const int height = placed.height == core::kAuto ? hint.height() : units.PixelsDown(placed.height);
    const QPoint at(units.PixelsAcross(placed.x), units.PixelsDown(placed.y));
    // The table measures from the window, the widget from its parent: (100, 80) with the origin at
    // (10, 30) gives (90, 50).
    control->setGeometry(QRect(at - parent_origin, QSize(width, height)));
    // A box goes beneath its siblings, so it covers no control made before it; of two boxes the
    // later one lies lower.
    if (placed.kind == ControlKind::kBox) control->lower();
  }
}

}  // namespace vexbed
