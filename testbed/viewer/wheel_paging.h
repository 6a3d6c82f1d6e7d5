// Mouse-wheel paging. The viewer's pictures never scroll by themselves: a
// filter on the page area swallows every vertical wheel event without Shift
// or Ctrl, adds its movement (120 units a notch) to the viewer's wheel
// record and posts one step event at a time; the viewer runs the step from
// its own event handling, one page or one scroll step per event however many
// notches came. Wheel events with Shift or Ctrl keep their normal handling.
#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace vexbed {

inline constexpr int kWheelUnitsPerNotch = 120;
inline constexpr int kScrollPerNotch = 24;  // in the 0 to 255 scroll range

// The wheel state of one viewer (every viewer runs on the GUI thread, so
// each keeps its own).
struct WheelRecord {
  QPointer<QWidget> window;  // gets the step events
  QPointer<QWidget> client;  // the page area whose wheel events are taken
  bool hooked = false;       // the filter is installed
  bool enabled = false;      // movement is collected
  bool pending = false;      // a step event is posted and not yet handled
  int delta = 0;             // movement not yet used, in wheel units
};

// The event the filter posts to the viewer window.
QEvent::Type WheelStepEvent();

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

class WheelHook : public QObject {
 public:
  // Installs the filter on the record's page area and every widget inside
  // it; none when the record is already hooked or lacks a window.
  static WheelHook* Install(WheelRecord& record, QObject* owner);
  // Removes the filter and clears the record.
  void Uninstall();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  WheelHook(WheelRecord& record, QObject* owner);

  WheelRecord& record_;
};

}  // namespace vexbed
