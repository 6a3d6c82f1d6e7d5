/*
 * Splits wheel movement into whole notches and a remainder, then picks a page or scroll move from
 * the notches' sign.
 */
#include "core/wheel_step.h"

#include <algorithm>

#include "core/page_geometry.h"

namespace vexbed::core {

int TakeNotches(int& delta) {
  // A delta of -250 gives -2 notches and leaves -10 for the next call.
  const int notches = delta / kWheelUnitsPerNotch;  // the fraction dropped, toward 0
  delta -= notches * kWheelUnitsPerNotch;
  return notches;
}

WheelAction PlanWheelStep(int notches, bool zoomed, int position, int natural_height, int box_height) {
  if (notches == 0) return {};
  if (!zoomed) return {notches > 0 ? WheelMove::kPreviousPage : WheelMove::kNextPage};
  // The step carries the sign, so subtracting it works both ways: -2 notches make -48, and
  // position 100 becomes 148.
  const int step = notches * kScrollPerNotch;
  if (notches < 0) {
    const bool nothing_to_scroll = natural_height > 0 && natural_height <= box_height;
    if (position >= kBottomScroll || nothing_to_scroll) return {WheelMove::kNextPage};
    return {WheelMove::kScroll, std::min(kBottomScroll, position - step)};
  }
  if (position <= kTopScroll) return {WheelMove::kPreviousPageAtBottom};
  return {WheelMove::kScroll, std::max(kTopScroll, position - step)};
}

}  // namespace vexbed::core
