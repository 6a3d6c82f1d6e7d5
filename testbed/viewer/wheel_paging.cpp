/*
 * Collects wheel movement over the page area into a shared record and turns it into posted step
 * events. Install filters the area and the widgets already inside it; the filter adds up the
 * movement and posts an event when none is pending, so a fast wheel gives one step with the sum.
 * The viewer must clear the pending mark when it handles the event, or no further one is posted.
 */
#include "viewer/wheel_paging.h"

#include <QCoreApplication>
#include <QWheelEvent>

namespace vexbed {

QEvent::Type WheelStepEvent() {
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

WheelHook::WheelHook(WheelRecord& record, QObject* owner) : QObject(owner), record_(record) {}

WheelHook* WheelHook::Install(WheelRecord& record, QObject* owner) {
  if (record.hooked) return nullptr;
  QPointer<QWidget> window = record.window;
  QPointer<QWidget> client = record.client;
  // Clears leftovers from an earlier hook but keeps the two widgets the caller has set.
  record = {};
  record.window = window;
  record.client = client;
  if (!window || !client) return nullptr;
  auto* hook = new WheelHook(record, owner);
  hook->setObjectName(QStringLiteral("wheelHook"));
  client->installEventFilter(hook);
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
  // Also clears the hooked mark, so Install can be used again.
  record_ = {};
}

bool WheelHook::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Wheel || !record_.enabled || !record_.client) return false;
  auto* wheel = static_cast<QWheelEvent*>(event);
  if (wheel->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) return false;
  if (wheel->angleDelta().y() == 0) return false;
  auto* receiver = qobject_cast<QWidget*>(watched);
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
