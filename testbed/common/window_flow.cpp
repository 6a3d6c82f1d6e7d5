#include "common/window_flow.h"

#include <QWidget>
#include <memory>

namespace vexbed {

WindowFlow::WindowFlow(QWidget* window) : QObject(window), window_(window), worker_(this) {}

void WindowFlow::Begin() {
  if (depth_++ > 0) return;
  // Disabling drops the focus; when the frame is active again it would go
  // to the first control of the frame, bringing another window forward.
  focus_ = window_->focusWidget();
  window_->setEnabled(false);
  window_->setCursor(Qt::BusyCursor);
}

void WindowFlow::End() {
  if (--depth_ > 0) return;
  window_->unsetCursor();
  window_->setEnabled(true);
  GiveFocusBack();
  emit Idle();
}

void WindowFlow::GiveFocusBack() {
  if (focus_ == nullptr || !window_->isVisible()) return;
  const QWidget* now = window_->window()->focusWidget();
  if (now != nullptr && now != window_ && !window_->isAncestorOf(now)) return;
  if (QWidget* target = FirstTakingFocus(focus_)) target->setFocus(Qt::OtherFocusReason);
}

QWidget* WindowFlow::FirstTakingFocus(QWidget* from) const {
  // The control may have disabled itself (First on page 1): the focus goes
  // on to the next control of the window that takes it.
  QWidget* control = from;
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
