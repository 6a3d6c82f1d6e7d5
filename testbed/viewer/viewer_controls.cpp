#include "viewer/viewer_controls.h"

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

struct ButtonSlot {
  const char* label;
  QPushButton* ViewerControls::*button;
};

struct EntrySlot {
  const char* label;
  QLineEdit* ViewerControls::*entry;
};

constexpr ButtonSlot kButtonSlots[] = {
    {"?FIRSTPAGE", &ViewerControls::first_page}, {"?PREVIOUSPAGE", &ViewerControls::previous_page},
    {"?NEXTPAGE", &ViewerControls::next_page},   {"?LASTPAGE", &ViewerControls::last_page},
    {"?PRINTPDF", &ViewerControls::print},       {"?ZOOMPAGE", &ViewerControls::zoom},
    {"?JUMPGO", &ViewerControls::jump_go},       {"?FINDPAGE", &ViewerControls::find_page},
    {"?CONTENTS", &ViewerControls::contents},    {"?ROTATEPDF", &ViewerControls::rotate},
    {"?CLOSEVIEWER", &ViewerControls::close},
};

constexpr EntrySlot kEntrySlots[] = {
    {"?JUMPPAGE", &ViewerControls::jump_page},
    {"?FINDTEXTC", &ViewerControls::find_text},
};

template <typename Control>
Control* Place(Control* control, const ViewerTool& tool, const WindowUnits& units) {
  control->setObjectName(QLatin1String(tool.label));
  if (*tool.tooltip != '\0') control->setToolTip(QString::fromUtf8(tool.tooltip));
  control->setGeometry(PixelsOf(units, tool.units));
  return control;
}

void AddButton(QWidget* tools, const ViewerTool& tool, const WindowUnits& units, ViewerControls& c) {
  auto* button = new QPushButton(QString::fromUtf8(tool.text), tools);
  if (tool.picture) button->setIcon(ToolbarIcon(*tool.picture));
  button->setFocusPolicy(Qt::TabFocus);
  Place(button, tool, units);
  // A button that shows only its icon is named by its tooltip.
  if (button->text().isEmpty()) button->setAccessibleName(button->toolTip());
  for (const ButtonSlot& slot : kButtonSlots) {
    if (qstrcmp(slot.label, tool.label) == 0) c.*slot.button = button;
  }
}

void AddEntry(QWidget* tools, const ViewerTool& tool, const WindowUnits& units, ViewerControls& c) {
  auto* entry = Place(new QLineEdit(tools), tool, units);
  for (const EntrySlot& slot : kEntrySlots) {
    if (qstrcmp(slot.label, tool.label) == 0) c.*slot.entry = entry;
  }
}

QWidget* Toolbar(QWidget* window, ViewerControls& c, const WindowUnits& units) {
  auto* tools = new QWidget(window);
  tools->setObjectName(QStringLiteral("?VIEWERTOOLS"));
  tools->setFixedHeight(units.PixelsDown(core::kToolbarHeight));
  tools->setMinimumWidth(units.PixelsAcross(core::kToolbarWidth));
  for (const ViewerTool& tool : core::ViewerTools()) {
    switch (tool.kind) {
      case ToolKind::kButton: AddButton(tools, tool, units, c); break;
      case ToolKind::kEntry: AddEntry(tools, tool, units, c); break;
      case ToolKind::kPrompt: Place(new QLabel(QString::fromUtf8(tool.text), tools), tool, units); break;
    }
  }
  // A whole number of up to ten digits, no separators.
  c.jump_page->setValidator(new QRegularExpressionValidator(
      QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(core::kJumpPageDigits)), c.jump_page));
  c.find_text->setMaxLength(core::kFindTextChars);
  c.print->hide();
  c.contents->hide();
  return tools;
}

QWidget* PageArea(QWidget* window, ViewerControls& c) {
  auto* area = new QWidget(window);
  area->setObjectName(QStringLiteral("pageArea"));
  c.page_image = new QLabel(area);
  c.page_image->setObjectName(QStringLiteral("?PAGEIMAGE"));
  c.page_image->setScaledContents(true);
  c.zoom_image = new QScrollArea(area);
  c.zoom_image->setObjectName(QStringLiteral("?ZOOMIMAGE"));
  c.zoom_image->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  c.zoom_image->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  c.zoom_picture = new QLabel;
  c.zoom_picture->setObjectName(QStringLiteral("zoomPicture"));
  c.zoom_image->setWidget(c.zoom_picture);
  c.zoom_image->hide();
  return area;
}

QStatusBar* StatusBar(QWidget* window, ViewerControls& c) {
  auto* bar = new QStatusBar(window);
  bar->setObjectName(QStringLiteral("statusBar"));
  c.zone1 = new QLabel(bar);
  c.zone1->setObjectName(QStringLiteral("statusZone1"));
  c.zone1->setFixedWidth(core::kZone1Pixels);
  c.zone2 = new QLabel(bar);
  c.zone2->setObjectName(QStringLiteral("statusZone2"));
  bar->addWidget(c.zone1);
  bar->addWidget(c.zone2, 1);
  return bar;
}

}  // namespace

ViewerControls BuildViewerControls(QWidget* window) {
  const WindowUnits units(window->font());
  ViewerControls c{};
  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(Toolbar(window, c, units));
  c.page_area = PageArea(window, c);
  layout->addWidget(c.page_area, 1);
  layout->addWidget(StatusBar(window, c));
  return c;
}

void CloseBookmarkGap(const ViewerControls& controls) {
  const WindowUnits units(controls.rotate->font());
  controls.rotate->setGeometry(PixelsOf(units, core::kRotateWithoutContents));
  controls.close->setGeometry(PixelsOf(units, core::kCloseWithoutContents));
}

}  // namespace vexbed
