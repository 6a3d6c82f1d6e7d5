// The viewer's find and go-to tools.
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <atomic>
#include <memory>

#include "common/core_bridge.h"
#include "core/find_walk.h"
#include "viewer/viewer_window.h"

namespace vexbed {

void ViewerWindow::FindNext() {
  const std::string text = core::TrimmedFindText(ToCore(controls_.find_text->text()));
  controls_.find_text->setText(FromCore(text));
  if (text.empty()) {
    SetZone2(QLatin1String(core::kEnterFindText));
    controls_.find_text->setFocus();
    return;
  }
  const int start = session_.FindStart(text);
  SetZone2(QLatin1String(core::kSearching));
  auto stop = std::make_shared<std::atomic_bool>(false);
  find_stop_ = stop;
  // Not Call: a stop ends the wait at once, while the call runs to its end
  // on the worker thread and its answer is dropped.
  flow_.Begin();
  flow_.Worker().Run<core::FindOutcome>(
      [file = session_.File(), start, count = session_.PageCount(), text, stop] {
        return core::FindWalk(file, start, count, text, *stop);
      },
      [this, text, stop](core::FindOutcome outcome) {
        if (stop->load()) return;
        EndFind();
        if (outcome.kind != core::FindOutcome::Kind::kFound) {
          SetZone2(FromCore(core::FindStatus(outcome)));
          return;
        }
        GoToPage(outcome.page, [this, text, outcome] {
          if (session_.CurrentPage() != outcome.page) {
            SetZone2(QLatin1String(core::kMatchNotShown));
            return;
          }
          session_.Matched(text);
          SetZone2(FromCore(core::FindStatus(outcome)));
        });
      });
  HoldStopControls();
}

void ViewerWindow::StopFind() {
  if (!find_stop_) return;
  find_stop_->store(true);
  // The walk reads only: nothing, not even the program's end, waits for it.
  flow_.Worker().LeaveRunningCall();
  EndFind();
  SetZone2(FromCore(core::FindStatus({core::FindOutcome::Kind::kStopped})));
}

void ViewerWindow::EndFind() {
  ReleaseStopControls();
  flow_.End();
}

// The window stays enabled for what stops the walk (Escape, the close button
// and the title-bar close); every other control waits for the walk's end.
void ViewerWindow::HoldStopControls() {
  for (QWidget* control : controls_.close->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (control == controls_.close || control->focusPolicy() == Qt::NoFocus || !control->isEnabledTo(this)) continue;
    control->setEnabled(false);
    held_controls_.emplace_back(control);
  }
  setEnabled(true);
}

void ViewerWindow::ReleaseStopControls() {
  find_stop_.reset();
  for (const QPointer<QWidget>& control : held_controls_) {
    if (control) control->setEnabled(true);
  }
  held_controls_.clear();
}

void ViewerWindow::GoToEnteredPage() {
  const std::optional<int> page = core::EnteredPage(ToCore(controls_.jump_page->text()), session_.PageCount());
  if (page) {
    GoToPage(*page, [this] { controls_.jump_page->setText(QString::number(session_.CurrentPage())); });
    return;
  }
  Tell(FromCore(core::PageOutsideDocument(session_.PageCount())),
       [this] {
         // A disabled window takes no focus: it goes to the entry once the
         // viewer accepts input again.
         connect(&flow_, &WindowFlow::Idle, controls_.jump_page, [this] { controls_.jump_page->setFocus(); },
                 Qt::SingleShotConnection);
       });
}

}  // namespace vexbed
