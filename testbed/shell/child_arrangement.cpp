#include "shell/child_arrangement.h"

#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/window_arrangement.h"

namespace vexbed {

namespace {

// `rect` moved the least that puts it inside `bounds`; a rect larger than
// the bounds keeps its top left on theirs.
QRect MovedInside(QRect rect, const QRect& bounds) {
  // The + 1 is there because QRect::right() is left + width - 1. In bounds 1000 wide from 0, a
  // rect 300 wide at 900 moves to min(900, 700) = 700; one 1200 wide gives -200, which the outer
  // max raises to 0.
  rect.moveLeft(std::max(bounds.left(), std::min(rect.left(), bounds.right() + 1 - rect.width())));
  rect.moveTop(std::max(bounds.top(), std::min(rect.top(), bounds.bottom() + 1 - rect.height())));
  return rect;
}

// `rect` as it is when the start of its title bar lies inside `bounds`,
// else moved inside.
QRect Reachable(const QRect& rect, const QRect& bounds, int title_bar) {
  // With a bar 30 high, the first 120 by 30 pixels must be inside, or the full width of a narrower
  // window, so that there is enough to drag it by.
  const QRect bar_start(rect.topLeft(), QSize(std::min(rect.width(), 4 * title_bar), title_bar));
  return bounds.contains(bar_start) ? rect : MovedInside(rect, bounds);
}

QRect AreaBounds(QMdiArea& area) { return area.viewport()->rect(); }

// The children an arrangement moves, in the order they were opened;
// maximised ones are made normal first.
QList<QMdiSubWindow*> Arranged(QMdiArea& area) {
  QList<QMdiSubWindow*> children;
  for (QMdiSubWindow* child : area.subWindowList(QMdiArea::CreationOrder)) {
    // Skipped children keep their place and take up no cell or step.
    if (child->isHidden() || child->isMinimized()) continue;
    if (child->isMaximized()) child->showNormal();
    children << child;
  }
  return children;
}

int TitleBarHeight(const QWidget& window) {
  return window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
}

}  // namespace

void TileChildren(QMdiArea& area) {
  const QList<QMdiSubWindow*> children = Arranged(area);
  if (children.isEmpty()) return;
  const auto count = static_cast<int>(children.size());
  // Rounding the root up gives enough columns for a nearly square grid: 5 children make ceil(2.24)
  // = 3 columns and (5 + 3 - 1) / 3 = 2 rows, with one cell left free.
  const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
  const int rows = (count + columns - 1) / columns;
  const QRect bounds = AreaBounds(area);
  const QSize cell(bounds.width() / columns, bounds.height() / rows);
  for (int i = 0; i < count; ++i) {
    QMdiSubWindow* child = children[i];
    const QPoint corner(bounds.left() + (i % columns) * cell.width(), bounds.top() + (i / columns) * cell.height());
    // A cell below the child's minimum size is enlarged, so tiles can overlap in a small area;
    // moving them inside then keeps the last row and column from running over the edge.
    child->setGeometry(MovedInside(QRect(corner, cell.expandedTo(child->minimumSize())), bounds));
  }
}

void CascadeChildren(QMdiArea& area) {
  // A child larger than the area stays where the cascade puts it; the
  // area's scroll bars reach the rest of it.
  const QList<QMdiSubWindow*> children = Arranged(area);
  if (children.isEmpty()) return;
  const QRect bounds = AreaBounds(area);
  const std::vector<core::Point> places =
      core::CascadePlaces(static_cast<int>(children.size()),
                          {bounds.x(), bounds.y(), bounds.width(), bounds.height()},
                          TitleBarHeight(*children.first()));
  for (qsizetype i = 0; i < children.size(); ++i)
    children[i]->move(places[static_cast<size_t>(i)].x, places[static_cast<size_t>(i)].y);
}

void PlaceBesideOthers(QMdiArea& area, QMdiSubWindow& child) {
  const QList<QMdiSubWindow*> others = area.subWindowList();
  const auto taken = [&others, &child](QPoint corner) {
    return std::any_of(others.begin(), others.end(),
                       [&](const QMdiSubWindow* other) { return other != &child && other->pos() == corner; });
  };
  QPoint corner = AreaBounds(area).topLeft();
  // Only an exact match of the top left counts as taken. Each pass needs another child on a new
  // corner, so the list's length is enough to find a free one, and it also ends the loop if the
  // bar height is 0.
  for (int i = 0; i < others.size() && taken(corner); ++i) corner += QPoint(1, 1) * TitleBarHeight(child);
  child.move(MovedInside(QRect(corner, child.size()), AreaBounds(area)).topLeft());
}

void BringBackIntoArea(QMdiArea& area, QMdiSubWindow& child) {
  // The current geometry of such a child is not its normal place, so it is no basis for a
  // correction.
  if (child.isMaximized() || child.isMinimized()) return;
  child.move(Reachable(child.geometry(), AreaBounds(area), TitleBarHeight(child)).topLeft());
}

void BringBackOnScreen(QWidget& window, QSize designed) {
  if (window.isMaximized() || window.isMinimized()) return;
  QScreen* screen = QGuiApplication::screenAt(window.frameGeometry().center());
  // No screen holds the centre when, for example, a monitor has been removed since the place was
  // saved.
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect bounds = screen->availableGeometry();
  // The frame's decoration comes on top of the window's own size.
  const QSize decoration = window.frameGeometry().size() - window.size();
  // `designed` is applied last and so wins: with 1000 pixels available and 30 of decoration, a
  // height of 1200 becomes 970, or the designed height if that is greater.
  window.resize(window.size().boundedTo(bounds.size() - decoration).expandedTo(designed));
  // Worked out from the new size, because the window system may report the resized frame only
  // later. move() places the frame's corner, so the check is made on the frame too.
  const QRect frame(window.frameGeometry().topLeft(), window.size() + decoration);
  window.move(Reachable(frame, bounds, TitleBarHeight(window)).topLeft());
}

}  // namespace vexbed
