/*
 * Stacks the toolbar, page area and status bar in one column and collects pointers to their parts
 * in a ViewerControls. Toolbar walks the core's tool list, and each button or entry is placed by
 * its layout units, then stored through the slot tables in the member its label names. The widgets
 * belong to their Qt parents, so the struct owns nothing and its pointers are good only while the
 * window lives.
 */
#include "viewer/viewer_controls.h"

#include <cstddef>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QStatusBar>
#include <QVBoxLayout>

#include "common/window_units.h"
#include "core/viewer_layout.h"
#include "viewer/toolbar_icons.h"

namespace vexbed {

namespace {

using core::ToolKind;
using core::ViewerTool;

// Where a tool made from the layout is kept, by its label.
template <typename Control>
struct Slot {
  const char* label;
  // A pointer to member, so one table row can fill its field in whichever ViewerControls is being
  // built.
  Control* ViewerControls::*member;
};

// These labels must equal those in the core's layout, since the label is the only link between a
// tool and its member.
constexpr Slot<QPushButton> kButtonSlots[] = {
    {"?FIRSTPAGE", &ViewerControls::first_page}, {"?PREVIOUSPAGE", &ViewerControls::previous_page},
    {"?NEXTPAGE", &ViewerControls::next_page},   {"?LASTPAGE", &ViewerControls::last_page},
    {"?PRINTPDF", &ViewerControls::print},       {"?ZOOMPAGE", &ViewerControls::zoom},
    {"?JUMPGO", &ViewerControls::jump_go},       {"?FINDPAGE", &ViewerControls::find_page},
    {"?CONTENTS", &ViewerControls::contents},    {"?ROTATEPDF", &ViewerControls::rotate},
    {"?CLOSEVIEWER", &ViewerControls::close},
};

constexpr Slot<QLineEdit> kEntrySlots[] = {
    {"?JUMPPAGE", &ViewerControls::jump_page},
    {"?FINDTEXTC", &ViewerControls::find_text},
};

// A widget under its object name, by which the tests find it.
template <typename Widget>
Widget* Named(Widget* widget, const char* name) {
  widget->setObjectName(QLatin1String(name));
  return widget;
}

// Keeps `control` in the member of `c` that its label's slot names.
template <typename Control, std::size_t kCount>
void Keep(Control* control, const char* label, const Slot<Control> (&table)[kCount], ViewerControls& c) {
  for (const Slot<Control>& slot : table) {
    // Compares the characters, not the addresses. A label without a slot is passed over silently,
    // and its control is still shown but reachable only by object name.
    if (qstrcmp(slot.label, label) == 0) c.*slot.member = control;
  }
}

template <typename Control>
Control* Place(Control* control, const ViewerTool& tool, const WindowUnits& units) {
  Named(control, tool.label);
  // The tooltip is dereferenced, so a tool without one needs an empty string, not null.
  if (*tool.tooltip != '\0') control->setToolTip(QString::fromUtf8(tool.tooltip));
  control->setGeometry(PixelsOf(units, tool.units));
  return control;
}

void AddButton(QWidget* tools, const ViewerTool& tool, const WindowUnits& units, ViewerControls& c) {
  auto* button = new QPushButton(QString::fromUtf8(tool.text), tools);
  if (tool.picture) button->setIcon(ToolbarIcon(*tool.picture));
  // Tab can reach the button but a click does not take the focus, so the keyboard stays with the
  // entry or window that had it.
  button->setFocusPolicy(Qt::TabFocus);
  // Must come before the accessible name is set, because Place sets the tooltip that name is
  // copied from.
  Place(button, tool, units);
  // A button that shows only its icon is named by its tooltip.
  if (button->text().isEmpty()) button->setAccessibleName(button->toolTip());
  Keep(button, tool.label, kButtonSlots, c);
}

void AddEntry(QWidget* tools, const ViewerTool& tool, const WindowUnits& units, ViewerControls& c) {
  Keep(Place(new QLineEdit(tools), tool, units), tool.label, kEntrySlots, c);
}

QWidget* Toolbar(QWidget* window, ViewerControls& c, const WindowUnits& units) {
  auto* tools = Named(new QWidget(window), "?VIEWERTOOLS");
  tools->setFixedHeight(units.PixelsDown(core::kToolbarHeight));
  tools->setMinimumWidth(units.PixelsAcross(core::kToolbarWidth));
  for (const ViewerTool& tool : core::ViewerTools()) {
    switch (tool.kind) {
      case ToolKind::kButton: AddButton(tools, tool, units, c); break;
      case ToolKind::kEntry: AddEntry(tools, tool, units, c); break;
      // Prompts have no slot, as nothing changes them through ViewerControls.
      case ToolKind::kPrompt: Place(new QLabel(QString::fromUtf8(tool.text), tools), tool, units); break;
    }
  }
  // A whole number of up to ten digits, no separators.
  c.jump_page->setValidator(new QRegularExpressionValidator(
      QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(core::kJumpPageDigits)), c.jump_page));
  c.find_text->setMaxLength(core::kFindTextChars);
  // Hidden explicitly, so showing the window does not reveal them; each needs its own show().
  c.print->hide();
  c.contents->hide();
  return tools;
}

QWidget* PageArea(QWidget* window, ViewerControls& c) {
  // The area has no layout: the fitted picture and the zoomed one are siblings whose geometry must
  // be set by hand.
  auto* area = Named(new QWidget(window), "pageArea");
  c.page_image = Named(new QLabel(area), "?PAGEIMAGE");
  // The label stretches its picture to its own size, so the page keeps its proportions only if the
  // label is given them.
  c.page_image->setScaledContents(true);
  c.zoom_image = Named(new QScrollArea(area), "?ZOOMIMAGE");
  c.zoom_image->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  c.zoom_image->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Created without a parent; setWidget hands it to the scroll area, which then owns it.
  c.zoom_picture = Named(new QLabel, "zoomPicture");
  c.zoom_image->setWidget(c.zoom_picture);
  c.zoom_image->hide();
  return area;
}

QStatusBar* StatusBar(QWidget* window, ViewerControls& c) {
  auto* bar = Named(new QStatusBar(window), "statusBar");
  c.zone1 = Named(new QLabel(bar), "statusZone1");
  c.zone1->setFixedWidth(core::kZone1Pixels);
  c.zone2 = Named(new QLabel(bar), "statusZone2");
  bar->addWidget(c.zone1);
  // Stretch 1 gives the messages all the width the fixed first zone leaves.
  bar->addWidget(c.zone2, 1);
  return bar;
}

}  // namespace

ViewerControls BuildViewerControls(QWidget* window) {
  // Units come from the window's font, so that font must be set before this call.
  const WindowUnits units(window->font());
  // Starts every pointer at null, so a member whose tool is absent from the layout is not left
  // undefined.
  ViewerControls c{};
  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(Toolbar(window, c, units));
  c.page_area = PageArea(window, c);
  // Only the page area stretches, so it takes the extra height as the window grows.
  layout->addWidget(c.page_area, 1);
  layout->addWidget(StatusBar(window, c));
  return c;
}

// Moves the two buttons only; the Bookmarks button must already be hidden, as it is after
// building, or they would cover its place.
void CloseBookmarkGap(const ViewerControls& controls) {
  const WindowUnits units(controls.rotate->font());
  controls.rotate->setGeometry(PixelsOf(units, core::kRotateWithoutContents));
  controls.close->setGeometry(PixelsOf(units, core::kCloseWithoutContents));
}

}  // namespace vexbed
