/*
 * Places the page picture in whole pixels and converts scroll positions between two ranges, each
 * function working from its arguments alone.
 */
#include "core/page_geometry.h"

#include <algorithm>

namespace vexbed::core {

Rect PageBox(Size client) {
  const Rect box{kBoxMargin, kBoxMargin, client.width - 2 * kBoxMargin, client.height - 2 * kBoxMargin};
  return box.Empty() ? Rect{} : box;
}

Rect FitPictureInBox(Size natural, Rect box) {
  if (natural.width <= 0 || natural.height <= 0) return box;
  const double ratio = static_cast<double>(natural.width) / natural.height;
  // Full height is tried first. A 200 by 100 picture in a 100 by 100 box would need a width of
  // 200, so the width becomes 100, the height 50, and the picture sits 25 pixels down.
  int width = static_cast<int>(box.height * ratio);
  int height = box.height;
  if (width > box.width) {
    width = box.width;
    height = static_cast<int>(box.width / ratio);
  }
  return {box.x + (box.width - width) / 2, box.y + (box.height - height) / 2, width, height};
}

int ScrollPosition(int value, int maximum) {
  if (maximum <= 0) return kTopScroll;
  // Adding half the divisor rounds to the nearest position: value 1 of 2 gives (255 + 1) / 2 =
  // 128. The product is taken in long long because it can exceed an int.
  const long long scaled =
      (static_cast<long long>(std::clamp(value, 0, maximum)) * kBottomScroll + maximum / 2) / maximum;
  return static_cast<int>(scaled);
}

int ScrollValue(int position, int maximum) {
  if (maximum <= 0) return 0;
  const long long clamped = std::clamp(position, kTopScroll, kBottomScroll);
  return static_cast<int>((clamped * maximum + kBottomScroll / 2) / kBottomScroll);
}

}  // namespace vexbed::core
