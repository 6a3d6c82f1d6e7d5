/*
 * Plain arithmetic on rectangles that places cascaded windows and centres one window over another.
 */
#include "core/window_arrangement.h"

#include <algorithm>

namespace vexbed::core {
namespace {

int Within(int start, int length, int bound_start, int bound_length) {
  // The outer max wins, so a window longer than its bound starts at bound_start.
  return std::max(bound_start, std::min(start, bound_start + bound_length - length));
}

}  // namespace

std::vector<Point> CascadePlaces(int count, Rect area, int title_bar) {
  std::vector<Point> places;
  int step = 0;
  for (int i = 0; i < count; ++i) {
    Point corner{area.x + step * title_bar, area.y + step * title_bar};
    const bool bar_starts_inside = corner.x + title_bar <= area.x + area.width &&
                                   corner.y + title_bar <= area.y + area.height;
    // With a bar of 30 in a wide area 100 high, corners go down 0, 30, 60 and then back to 0, as
    // 90 + 30 passes 100. Step 0 is exempt, so a tiny area still gets its corner.
    if (step > 0 && !bar_starts_inside) {
      step = 0;
      corner = {area.x, area.y};
    }
    places.push_back(corner);
    ++step;
  }
  return places;
}

Rect CentredOver(Size size, Rect opener, Rect screen) {
  const int x = opener.x + (opener.width - size.width) / 2;
  const int y = opener.y + (opener.height - size.height) / 2;
  return {Within(x, size.width, screen.x, screen.width), Within(y, size.height, screen.y, screen.height),
          size.width, size.height};
}

}  // namespace vexbed::core
