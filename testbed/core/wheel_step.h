// WheelStep's arithmetic. The viewer's page area takes every vertical wheel
// movement without Shift or Ctrl into the viewer's wheel state (120 units a
// notch) and posts one step event at a time; each step takes the whole
// notches collected and does one page or one scroll step, however many
// notches came. The front end collects the movement and posts the events;
// this decides what a step does.
#pragma once

namespace vexbed::core {

inline constexpr int kWheelUnitsPerNotch = 120;
inline constexpr int kScrollPerNotch = 24;  // in the 0 to 255 scroll range

// The wheel state of one viewer, beside the front end's window handles.
struct WheelState {
  bool hooked = false;   // the page area's wheel movement is taken
  bool enabled = false;  // movement is collected
  bool pending = false;  // a step event is posted and not yet handled
  int delta = 0;         // movement not yet used, in wheel units
};

// Whole notches taken out of `delta`, with its sign; a part of a notch stays.
int TakeNotches(int& delta);

enum class WheelMove { kNone, kPreviousPage, kNextPage, kPreviousPageAtBottom, kScroll };

struct WheelAction {
  WheelMove move = WheelMove::kNone;
  int position = 0;  // for kScroll, in 0 to 255
};

// What `notches` do: away from the user (positive) goes back. In Fit Page a
// page per step; in Zoom In a scroll step of the picture at `position`,
// running on into the next page from the bottom (or when there is nothing
// to scroll) and into the previous page, shown at its bottom, from the top.
WheelAction PlanWheelStep(int notches, bool zoomed, int position, int natural_height, int box_height);

}  // namespace vexbed::core
