/*
 * An application-wide event filter turns a plain Return or Enter press on a focused, enabled push
 * button into an animated click and swallows the key; everything else passes on untouched.
 */
#include "common/return_presses.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

namespace vexbed {
namespace {

bool IsReturn(const QKeyEvent& key) {
  // Keypad Enter carries KeypadModifier, so that bit is masked out; Shift, Ctrl or Alt still
  // disqualify the press.
  return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && !key.isAutoRepeat() &&
         (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

class ReturnPresses : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* button = qobject_cast<QPushButton*>(watched);
    if (button == nullptr || !button->hasFocus() || !button->isEnabled()) return false;
    if (!IsReturn(*static_cast<QKeyEvent*>(event))) return false;
    button->animateClick();
    return true;
  }
};

}  // namespace

void PressFocusedButtonsOnReturn() {
  static QPointer<ReturnPresses> installed;
  if (installed != nullptr || qApp == nullptr) return;
  installed = new ReturnPresses(qApp);
  qApp->installEventFilter(installed);
}

}  // namespace vexbed
