// The viewer's find and go-to tools.
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <atomic>
#include <memory>

#include "viewer/find_walk.h"
#include "viewer/viewer_window.h"

namespace vexbed {

void ViewerWindow::FindNext() {
  const QString text = TrimmedFindText(controls_.find_text->text());
  controls_.find_text->setText(text);
  if (text.isEmpty()) {
    SetZone2(QStringLiteral("Enter text to find."));
    controls_.find_text->setFocus();
    return;
  }
  int start = current_page_;
  if (current_page_ == last_match_page_ && text == last_find_text_) start = NextSearchPage(start, page_count_);
  SetZone2(QStringLiteral("Searching..."));
  auto stop = std::make_shared<std::atomic_bool>(false);
  find_stop_ = stop;
  // Not Call: a stop ends the wait at once, while the call runs to its end
  // on the worker thread and its answer is dropped.
  flow_.Begin();
  flow_.Worker().Run<FindOutcome>(
      [file = current_file_, start, count = page_count_, term = text.toUtf8(), stop] {
        return FindWalk(file, start, count, term, *stop);
      },
      [this, text, stop](FindOutcome outcome) {
        if (stop->load()) return;
        EndFind();
        if (outcome.kind != FindOutcome::Kind::kFound) {
          SetZone2(FindStatus(outcome));
          return;
        }
        GoToPage(outcome.page, [this, text, outcome] {
          if (current_page_ != outcome.page) {
            SetZone2(QStringLiteral("Matching page could not display."));
            return;
          }
          last_match_page_ = current_page_;
          last_find_text_ = text;
          SetZone2(FindStatus(outcome));
        });
      });
  HoldStopControls();
}

void ViewerWindow::StopFind() {
  if (!find_stop_) return;
  find_stop_->store(true);
  EndFind();
  SetZone2(FindStatus({FindOutcome::Kind::kStopped}));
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
  const qint64 page = controls_.jump_page->text().toLongLong();  // up to ten digits; empty is 0
  if (page >= 1 && page <= page_count_) {
    GoToPage(static_cast<int>(page), [this] { controls_.jump_page->setText(QString::number(current_page_)); });
    return;
  }
  Tell({QStringLiteral("PDF Viewer"), QStringLiteral("Enter a page number from 1 to %1.").arg(page_count_)},
       [this] {
         // A disabled window takes no focus: it goes to the entry once the
         // viewer accepts input again.
         connect(&flow_, &WindowFlow::Idle, controls_.jump_page, [this] { controls_.jump_page->setFocus(); },
                 Qt::SingleShotConnection);
       });
}

}  // namespace vexbed
