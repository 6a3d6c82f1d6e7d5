/*
 * Creates the viewer's widgets and places them: a toolbar with fixed positions, a page area that
 * takes the spare height, and a status bar. Toolbar positions are written in window units in the
 * PlacedTool constants and turned into pixels by Place through WindowUnits. BuildViewerControls
 * runs the three builders, which store their widgets in one ViewerControls. Qt's parent links own
 * the widgets, so the pointers there are valid only as long as the window. CloseBookmarkGap may be
 * called later to move two buttons.
 */
#include "viewer/viewer_controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QStatusBar>
#include <QVBoxLayout>
#include <optional>

#include "common/window_units.h"
#include "viewer/toolbar_icons.h"

namespace vexbed {

namespace {

// Window units, like the places below. The close button ends at 582 + 18 = 600, which leaves a
// margin of 5.
constexpr int kToolbarWidth = 605;
constexpr int kToolbarHeight = 20;
constexpr int kZone1Width = 140;  // pixels: "Page 99999 of 99999"

// One toolbar control. The place and size are window units; an empty tooltip means none is set,
// and without a picture a button shows its text alone.
struct PlacedTool {
  const char* label;
  const char* text;
  const char* tooltip;
  int x, y, width, height;
  std::optional<ToolbarPicture> picture = std::nullopt;
};

using P = ToolbarPicture;

constexpr PlacedTool kFirstPage{"?FIRSTPAGE", "", "Go to the first PDF page", 4, 2, 17, 15, P::kFirstPage};
constexpr PlacedTool kPreviousPage{"?PREVIOUSPAGE", "", "Go to the previous PDF page", 23, 2, 17, 15, P::kPreviousPage};
constexpr PlacedTool kNextPage{"?NEXTPAGE", "", "Go to the next PDF page", 42, 2, 17, 15, P::kNextPage};
constexpr PlacedTool kLastPage{"?LASTPAGE", "", "Go to the last PDF page", 61, 2, 17, 15, P::kLastPage};
constexpr PlacedTool kPrint{"?PRINTPDF", "", "Open the Windows print dialog", 82, 2, 17, 15, P::kPrinter};
constexpr PlacedTool kZoom{"?ZOOMPAGE", "Zoom In", "Enlarge the page and enable scrolling", 103, 2, 59, 15, P::kMagnifier};
constexpr PlacedTool kJumpPrompt{"?JUMPPROMPT", "Go to page:", "", 170, 5, 40, 11};
constexpr PlacedTool kJumpPage{"?JUMPPAGE", "", "Enter the PDF page number, then click Go", 212, 3, 40, 14};
constexpr PlacedTool kJumpGo{"?JUMPGO", "&Go", "Display the entered page number", 256, 2, 28, 15};
constexpr PlacedTool kFindPrompt{"?FINDPROMPT", "Find text:", "", 293, 5, 38, 11};
constexpr PlacedTool kFindText{"?FINDTEXTC", "", "Enter text to search for in the PDF. Case is ignored.", 333, 3, 68, 14};
constexpr PlacedTool kFindPage{"?FINDPAGE", "Find Next", "Jump to the next page containing the search text", 405, 2, 47, 15};
constexpr PlacedTool kContents{"?CONTENTS", "Bookmarks", "Open the list of PDF bookmarks", 456, 2, 53, 15};
constexpr PlacedTool kRotate{"?ROTATEPDF", "Rotate 180", "Rotate the current page or all pages and save a new PDF", 513, 2, 64, 15};
constexpr PlacedTool kClose{"?CLOSEVIEWER", "", "Close the PDF viewer", 582, 2, 18, 15, P::kClose};
// Where Rotate 180 and the close button sit when there is no Bookmarks button.
constexpr QRect kRotateWithoutContents(456, 2, 64, 15);
// Both buttons move left by 57 units, the Bookmarks button's width of 53 plus the gap of 4: 513
// becomes 456 and 582 becomes 525.
constexpr QRect kCloseWithoutContents(525, 2, 18, 15);

// Names and positions a control, then hands back the same pointer in its own type so that Button
// and Entry can return it directly. The label becomes the object name, by which findChild can look
// the control up; the viewer tour finds its buttons this way, so a changed label must be changed
// there too.
template <typename Control>
Control* Place(Control* control, const PlacedTool& placed, const WindowUnits& units) {
  control->setObjectName(QLatin1String(placed.label));
  if (*placed.tooltip != '\0') control->setToolTip(QString::fromUtf8(placed.tooltip));
  control->setGeometry(units.Pixels(placed.x, placed.y, placed.width, placed.height));
  return control;
}

// With TabFocus a mouse click leaves the focus where it was, for example in an entry, while the
// keyboard can still reach the button. The policy must not become NoFocus: HoldStopControls skips
// such controls and would leave the button usable during a find.
QPushButton* Button(QWidget* tools, const PlacedTool& placed, const WindowUnits& units) {
  auto* button = new QPushButton(QString::fromUtf8(placed.text), tools);
  if (placed.picture) button->setIcon(ToolbarIcon(*placed.picture));
  button->setFocusPolicy(Qt::TabFocus);
  return Place(button, placed, units);
}

QLineEdit* Entry(QWidget* tools, const PlacedTool& placed, const WindowUnits& units) {
  return Place(new QLineEdit(tools), placed, units);
}

// The label is owned by the toolbar and no pointer to it is kept, since its text does not change.
// A QLabel takes no focus by default, so HoldStopControls passes over it.
void Prompt(QWidget* tools, const PlacedTool& placed, const WindowUnits& units) {
  Place(new QLabel(QString::fromUtf8(placed.text), tools), placed, units);
}

// Tools must stay direct children of this widget, because HoldStopControls searches just the
// direct children of the close button's parent. The order of creation is also the Tab order, so it
// follows the places from left to right.
QWidget* Toolbar(QWidget* window, ViewerControls& c, const WindowUnits& units) {
  auto* tools = new QWidget(window);
  tools->setObjectName(QStringLiteral("?VIEWERTOOLS"));
  tools->setFixedHeight(units.PixelsDown(kToolbarHeight));
  tools->setMinimumWidth(units.PixelsAcross(kToolbarWidth));
  c.first_page = Button(tools, kFirstPage, units);
  c.previous_page = Button(tools, kPreviousPage, units);
  c.next_page = Button(tools, kNextPage, units);
  c.last_page = Button(tools, kLastPage, units);
  c.print = Button(tools, kPrint, units);
  c.zoom = Button(tools, kZoom, units);
  Prompt(tools, kJumpPrompt, units);
  // Ten digits can exceed an int, as 9999999999 does, so GoToEnteredPage reads the text as a
  // 64-bit number before it checks the range.
  c.jump_page = Entry(tools, kJumpPage, units);
  // Picture N_10: a whole number of up to ten digits, no separators.
  c.jump_page->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,10}")), c.jump_page));
  c.jump_go = Button(tools, kJumpGo, units);
  Prompt(tools, kFindPrompt, units);
  c.find_text = Entry(tools, kFindText, units);
  c.find_text->setMaxLength(128);  // picture S128
  c.find_page = Button(tools, kFindPage, units);
  c.contents = Button(tools, kContents, units);
  c.rotate = Button(tools, kRotate, units);
  c.close = Button(tools, kClose, units);
  // Places are fixed, so hiding a button does not move its neighbours. The hole left by Bookmarks
  // stays until CloseBookmarkGap is called.
  c.print->hide();
  c.contents->hide();
  return tools;
}

// Creates the fitted and the zoomed view side by side in one plain widget with no layout, so their
// sizes must be set elsewhere. The fitted label stretches its pixmap to its own size, while the
// zoomed one sits in a scroll area that starts hidden.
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
  // Made without a parent because setWidget below hands it to the scroll area, which then owns it.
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
  // A fixed width keeps the messages in zone 2 from shifting when the page number gains a digit.
  // Unlike the toolbar's sizes this one is plain pixels.
  c.zone1->setFixedWidth(kZone1Width);
  c.zone2 = new QLabel(bar);
  c.zone2->setObjectName(QStringLiteral("statusZone2"));
  bar->addWidget(c.zone1);
  bar->addWidget(c.zone2, 1);
  return bar;
}

}  // namespace

ViewerControls BuildViewerControls(QWidget* window) {
  const WindowUnits units(window->font());
  // Starts with null pointers; the builders below fill them in through the reference they receive.
  ViewerControls c{};
  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(Toolbar(window, c, units));
  c.page_area = PageArea(window, c);
  // The stretch of 1 gives the page area the height that the toolbar and the status bar leave
  // over.
  layout->addWidget(c.page_area, 1);
  layout->addWidget(StatusBar(window, c));
  return c;
}

// Call it only while the Bookmarks button is hidden: Rotate 180 then covers 456 to 520, across the
// button's own 456 to 509. The places are absolute, so a second call changes nothing.
void CloseBookmarkGap(const ViewerControls& controls) {
  const WindowUnits units(controls.rotate->font());
  const QRect rotate = kRotateWithoutContents;
  const QRect close = kCloseWithoutContents;
  controls.rotate->setGeometry(units.Pixels(rotate.x(), rotate.y(), rotate.width(), rotate.height()));
  controls.close->setGeometry(units.Pixels(close.x(), close.y(), close.width(), close.height()));
}

}  // namespace vexbed
