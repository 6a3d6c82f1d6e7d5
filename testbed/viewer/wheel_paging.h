// Mouse-wheel paging in Qt. The viewer's pictures never scroll by
// themselves: a filter on the page area swallows every vertical wheel event
// without Shift or Ctrl, adds its movement to the viewer's wheel record and
// posts one step event at a time; the viewer runs the step (the core's
// WheelStep arithmetic) from its own event handling. Wheel events with Shift
// or Ctrl keep their normal handling.
#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include "core/wheel_step.h"

namespace vexbed {

// The wheel state of one viewer (every viewer runs on the GUI thread, so
// each keeps its own).
struct WheelRecord : core::WheelState {
  QPointer<QWidget> window;  // gets the step events
  QPointer<QWidget> client;  // the page area whose wheel events are taken
};

// The event the filter posts to the viewer window.
QEvent::Type WheelStepEvent();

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
