/*
 * Runs a window's jobs as a chain of callbacks: work on the worker thread, then its messages one
 * at a time, then the caller's last step. Begin and End count nesting in depth_, and only the
 * outermost pair disables the window, filters application events and gives the focus back. The
 * filter notes windows opened and focus moves made by the user while busy; it can be put back at
 * the end to wait for the top-level window's activation.
 */
#include "common/window_flow.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QWidget>
#include <memory>

namespace vexbed {

WindowFlow::WindowFlow(QWidget* window) : QObject(window), window_(window), worker_(this) {}

void WindowFlow::Begin() {
  // Run's Begin makes depth_ 1 and the Show inside it 2; their two End calls bring it back to 0,
  // so the window stays disabled from the work to the last message.
  if (depth_++ > 0) return;
  // Disabling drops the focus; when the frame is active again it would go
  // to the first control of the frame, bringing another window forward.
  focus_ = window_->focusWidget();
  user_left_ = false;
  opened_.clear();
  awaiting_activation_ = false;
  // Qt holds a filter object once per target, so a filter still waiting for an activation is not
  // added twice.
  qApp->installEventFilter(this);
  window_->setEnabled(false);
  window_->setCursor(Qt::BusyCursor);
}

void WindowFlow::End() {
  if (--depth_ > 0) return;
  qApp->removeEventFilter(this);
  window_->unsetCursor();
  window_->setEnabled(true);
  GiveFocusBack();
  emit Idle();
}

bool WindowFlow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show && depth_ > 0) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget != nullptr && widget->isWindow()) opened_.emplace_back(widget);
  } else if (event->type() == QEvent::FocusIn && depth_ > 0) {
    // Only a click, a key or a shortcut is the user's own move.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    const bool by_user = reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason ||
                         reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (by_user && widget != nullptr && !InWindow(widget)) user_left_ = true;
  } else if (event->type() == QEvent::WindowActivate && awaiting_activation_ && watched == window_->window()) {
    awaiting_activation_ = false;
    qApp->removeEventFilter(this);
    // After the activation's own handling, which picks a control itself.
    QTimer::singleShot(0, this, [this] {
      // A new Begin may have come before the timer fires; its own End gives the focus back then.
      if (depth_ == 0) GiveFocusBack();
    });
  }
  return QObject::eventFilter(watched, event);
}

bool WindowFlow::InWindow(const QWidget* widget) const {
  // A window deleted since then leaves a null pointer here, which matches no widget's window.
  for (const QPointer<QWidget>& opened : opened_) {
    if (opened == widget->window()) return true;
  }
  for (const QWidget* step = widget; step != nullptr; step = step->parentWidget()) {
    if (step == window_) return true;
  }
  return false;
}

void WindowFlow::GiveFocusBack() {
  if (focus_ == nullptr || user_left_ || !window_->isVisible()) return;
  ActivateWindow();
  if (QWidget* target = FirstTakingFocus(focus_)) target->setFocus(Qt::OtherFocusReason);
}

void WindowFlow::ActivateWindow() {
  for (QWidget* step = window_; step != nullptr; step = step->parentWidget()) {
    auto* child = qobject_cast<QMdiSubWindow*>(step);
    if (child != nullptr && child->mdiArea() != nullptr) child->mdiArea()->setActiveSubWindow(child);
  }
  QWidget* top = window_->window();
  if (top->isActiveWindow()) return;
  awaiting_activation_ = true;
  qApp->installEventFilter(this);
  top->activateWindow();
}

QWidget* WindowFlow::FirstTakingFocus(QWidget* from) const {
  // The control may have disabled itself (First on page 1): the focus goes
  // on to the next control of the window that takes it.
  QWidget* control = from;
  // The focus chain is a ring, so coming back to the start means no control qualifies; click-only
  // controls fail the TabFocus test.
  do {
    if (control->isEnabled() && control->isVisible() && (control->focusPolicy() & Qt::TabFocus) != 0 &&
        window_->isAncestorOf(control))
      return control;
    control = control->nextInFocusChain();
  } while (control != nullptr && control != from);
  return nullptr;
}

void WindowFlow::Run(std::function<Messages()> work, std::function<void()> after) {
  Begin();
  worker_.Run<Messages>(std::move(work), [this, after = std::move(after)](Messages messages) {
    // `after` runs before both End calls, so a further step it starts with Begin keeps the window
    // busy without a gap.
    Show(std::move(messages), [this, after] {
      if (after) after();
      End();
    });
  });
}

void WindowFlow::Show(Messages messages, std::function<void()> after) {
  Begin();
  ShowFrom(std::make_shared<Messages>(std::move(messages)), 0,
           [this, after = std::move(after)] {
             if (after) after();
             End();
           });
}

void WindowFlow::ShowFrom(std::shared_ptr<Messages> messages, std::size_t index,
                          std::function<void()> after) {
  // Also the way out for an empty list: no box appears and `after` runs at once.
  if (index == messages->size()) {
    after();
    return;
  }
  MessageSink::Instance().Show(window_, (*messages)[index],
                               [this, messages, index, after = std::move(after)] {
                                 ShowFrom(messages, index + 1, after);
                               });
}

}  // namespace vexbed
