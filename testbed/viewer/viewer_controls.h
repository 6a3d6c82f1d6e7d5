// The controls of VIEWERWINDOW at their designed places: the toolbar with
// its buttons and entries, the page area with the fitted and the zoomed
// picture, and the status bar with its two zones.
#pragma once

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QWidget;

namespace vexbed {

struct ViewerControls {
  QPushButton* first_page;
  QPushButton* previous_page;
  QPushButton* next_page;
  QPushButton* last_page;
  QPushButton* print;
  QPushButton* zoom;
  QLineEdit* jump_page;
  QPushButton* jump_go;
  QLineEdit* find_text;
  QPushButton* find_page;
  QPushButton* contents;
  QPushButton* rotate;
  QPushButton* close;
  QWidget* page_area;       // the client area below the toolbar
  QLabel* page_image;       // ?PAGEIMAGE, the fitted page
  QScrollArea* zoom_image;  // ?ZOOMIMAGE, the page at full size
  QLabel* zoom_picture;     // the picture inside ?ZOOMIMAGE
  QLabel* zone1;            // the page
  QLabel* zone2;            // messages
};

// Builds the controls into `window` (which gets a layout) with their texts,
// tooltips and first visibility: print, Bookmarks and the zoomed picture
// hidden.
ViewerControls BuildViewerControls(QWidget* window);

// Without a Bookmarks button, Rotate 180 and the close button move left
// into its place.
void CloseBookmarkGap(const ViewerControls& controls);

}  // namespace vexbed
