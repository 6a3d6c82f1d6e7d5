// Where windows go when they are arranged or opened: the cascade of the
// frame's children and a window opened over the one that opened it.
#pragma once

#include <vector>

#include "core/geometry.h"

namespace vexbed::core {

// The top-left corners of `count` cascaded children in `area`: each one
// title bar further down and right than the one before, whatever its size,
// back at the area's corner only when the next title bar would start
// outside the area.
std::vector<Point> CascadePlaces(int count, Rect area, int title_bar);

// A window of `size` centred over `opener`, moved the least that keeps it on
// `screen` (its top left on the screen's when it is larger).
Rect CentredOver(Size size, Rect opener, Rect screen);

}  // namespace vexbed::core
