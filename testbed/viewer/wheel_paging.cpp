/*
 * Turns wheel movement over the page area into paging or scroll decisions. WheelHook gathers
 * movement in a WheelRecord it holds by reference and posts a step event if none is pending; the
 * receiving window clears that flag, takes whole notches with TakeNotches and carries out what
 * PlanWheelStep returns.
 */
#include "viewer/wheel_paging.h"

#include <QCoreApplication>
#include <QWheelEvent>
#include <algorithm>

namespace vexbed {

QEvent::Type WheelStepEvent() {
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

int TakeNotches(int& delta) {
  const int notches = delta / kWheelUnitsPerNotch;  // the fraction dropped, toward 0
  // With delta at -300, -2 notches are taken and -60 stays for the next event.
  delta -= notches * kWheelUnitsPerNotch;
  return notches;
}

WheelAction PlanWheelStep(int notches, bool zoomed, int position, int natural_height, int box_height) {
  if (notches == 0) return {};
  if (!zoomed) return {notches > 0 ? WheelMove::kPreviousPage : WheelMove::kNextPage};
  const int step = notches * kScrollPerNotch;
  if (notches < 0) {
    // A height of 0 means no picture is loaded and does not count as fitting the box.
    const bool nothing_to_scroll = natural_height > 0 && natural_height <= box_height;
    if (position >= 255 || nothing_to_scroll) return {WheelMove::kNextPage};
    // Scrolling down has a negative step: -2 notches at position 240 give 240 + 48, held at 255.
    return {WheelMove::kScroll, std::min(255, position - step)};
  }
  if (position <= 0) return {WheelMove::kPreviousPageAtBottom};
  return {WheelMove::kScroll, std::max(0, position - step)};
}

WheelHook::WheelHook(WheelRecord& record, QObject* owner) : QObject(owner), record_(record) {}

WheelHook* WheelHook::Install(WheelRecord& record, QObject* owner) {
  if (record.hooked) return nullptr;
  QPointer<QWidget> window = record.window;
  QPointer<QWidget> client = record.client;
  record = {window, client};
  if (!window || !client) return nullptr;
  auto* hook = new WheelHook(record, owner);
  hook->setObjectName(QStringLiteral("wheelHook"));
  client->installEventFilter(hook);
  // Qt offers a wheel event first to the widget under the pointer, so the page area's children
  // need the filter too.
  for (QWidget* inside : client->findChildren<QWidget*>()) inside->installEventFilter(hook);
  record.hooked = true;
  return hook;
}

void WheelHook::Uninstall() {
  record_.enabled = false;
  if (record_.client) {
    record_.client->removeEventFilter(this);
    for (QWidget* inside : record_.client->findChildren<QWidget*>()) inside->removeEventFilter(this);
  }
  record_ = {};
}

bool WheelHook::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Wheel || !record_.enabled || !record_.client) return false;
  auto* wheel = static_cast<QWheelEvent*>(event);
  if (wheel->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) return false;
  if (wheel->angleDelta().y() == 0) return false;
  auto* receiver = qobject_cast<QWidget*>(watched);
  // The position is relative to the receiving widget, perhaps a child, so it is mapped before the
  // bounds test.
  const QPoint at = receiver->mapTo(record_.client, wheel->position().toPoint());
  if (!record_.client->rect().contains(at)) return false;
  record_.delta += wheel->angleDelta().y();
  if (!record_.pending) {
    record_.pending = true;
    QCoreApplication::postEvent(record_.window, new QEvent(WheelStepEvent()));
  }
  return true;
}

}  // namespace vexbed
