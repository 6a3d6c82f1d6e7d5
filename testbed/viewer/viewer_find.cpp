// The viewer's find and go-to tools.
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <atomic>
#include <memory>

#include "common/core_bridge.h"
#include "core/find_walk.h"
#include "viewer/viewer_window.h"

namespace vexbed {

namespace {

// Shows the walk's progress in status zone 2 from the worker thread, at
// most every 100 ms, without waiting for the window.
std::function<void(int)> ProgressTo(QLabel* zone, int page_count) {
  auto since = std::make_shared<QElapsedTimer>();
  since->start();
  QPointer<QLabel> target(zone);
  return [target, page_count, since](int page) {
    if (since->elapsed() < core::kProgressEveryMs) return;
    since->restart();
    QMetaObject::invokeMethod(
        target.data(),
        [target, page, page_count] {
          if (target) target->setText(FromCore(core::SearchProgress(page, page_count)));
        },
        Qt::QueuedConnection);
  };
}

}  // namespace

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
  Call<core::FindOutcome>(
      [file = session_.File(), start, count = session_.PageCount(), text,
       progress = ProgressTo(controls_.zone2, session_.PageCount()),
       stop] { return core::FindWalk(file, start, count, text, progress, *stop); },
      [this, text](core::FindOutcome outcome) {
        ReleaseStopControls();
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
  if (find_stop_) find_stop_->store(true);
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
