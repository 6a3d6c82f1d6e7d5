// Where the frame's windows go: Tile and Cascade arrange the child windows
// inside the frame's area and never resize the frame itself; a new child
// without a saved place opens one step below and right of the last one on
// that spot, whole inside the area where it fits; a restored place whose
// title bar lies off the area or off every screen is brought back.
#pragma once

#include <QSize>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace vexbed {

// The normal and maximised children in a grid filling the area, each no
// smaller than its smallest size.
void TileChildren(QMdiArea& area);

// The normal and maximised children stepped by a title bar's height from
// the area's top left, starting again at the top when the next one would
// leave the area.
void CascadeChildren(QMdiArea& area);

// Moves `child` to the first cascade step that no other child's top left
// lies on, then into the area as far as its size allows.
void PlaceBesideOthers(QMdiArea& area, QMdiSubWindow& child);

// A normal child whose title bar cannot be reached in the area is moved
// into it, as far as its size allows.
void BringBackIntoArea(QMdiArea& area, QMdiSubWindow& child);

// A normal top-level window larger than its screen (the one its centre is
// on, or the primary one) is shrunk to it, though never below `designed`;
// one whose title bar cannot be reached there is moved onto it, as far as
// its size allows.
void BringBackOnScreen(QWidget& window, QSize designed);

}  // namespace vexbed
