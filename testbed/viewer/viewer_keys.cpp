// The viewer's keys, as in any viewer: PgUp/PgDn and Home/End turn pages,
// Enter in the go-to field goes and in the find field finds the next match,
// Escape stops a find, and the control that had the focus gets it back once
// the viewer accepts input again.
#include <QApplication>
#include <QLineEdit>
#include <QShortcut>

#include "viewer/viewer_window.h"

namespace vexbed {

void ViewerWindow::ConnectKeys() {
  // A page key is not kept for later: while a find walks (the only call
  // that leaves the window taking keys) it does nothing.
  const auto turn = [this](QKeySequence key, core::PageStep step) {
    connect(new QShortcut(key, this), &QShortcut::activated, this, [this, step] {
      if (!flow_.Busy()) GoToPage(session_.StepTarget(step));
    });
  };
  turn(QKeySequence(Qt::Key_PageUp), core::PageStep::kPrevious);
  turn(QKeySequence(Qt::Key_PageDown), core::PageStep::kNext);
  // In an entry, Home and End move its cursor instead.
  turn(QKeySequence(Qt::Key_Home), core::PageStep::kFirst);
  turn(QKeySequence(Qt::Key_End), core::PageStep::kLast);
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &ViewerWindow::StopFind);
  connect(controls_.jump_page, &QLineEdit::returnPressed, this, &ViewerWindow::GoToEnteredPage);
  connect(controls_.find_text, &QLineEdit::returnPressed, this, &ViewerWindow::FindNext);
  KeepFocusOverCalls();
}

// Disabling the window for a call takes the focus from its control; the
// control gets it back when the call is over (unless it is disabled now,
// like Next on the last page).
void ViewerWindow::KeepFocusOverCalls() {
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (now != nullptr && isEnabled() && isAncestorOf(now)) focus_control_ = now;
  });
  connect(&flow_, &WindowFlow::Idle, this, [this] {
    if (focus_control_ && focus_control_->isEnabled() && focus_control_->isVisible()) focus_control_->setFocus();
  });
}

}  // namespace vexbed
