/*
 * Walks a fixed list of steps through the viewer and hands each picture to a callback. Run clicks
 * the button that opens the viewer, and the viewer's Started signal sets the list going. Each step
 * but the last starts the next one itself, directly, after a short timer or once the viewer is
 * idle; the last closes the viewer. The TestBed flow going idle then ends the tour, which runs the
 * done callback and deletes itself.
 */
#include "viewer/viewer_tour.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <deque>

#include "core/tour_plan.h"
#include "viewer/viewer_window.h"

namespace vexbed {

namespace {

// Time for the windows to paint before a picture is taken.
constexpr int kSettleMs = 150;

// Lives as a child of the TestBed window and deletes itself in Finish, so nobody else has to own
// it.
class ViewerTour : public QObject {
 public:
  ViewerTour(QWidget* testbed, WindowFlow& flow, TakePicture take, std::function<void()> done)
      : QObject(testbed), testbed_(testbed), flow_(flow), take_(std::move(take)), done_(std::move(done)) {}

  void Run() {
    connect(&flow_, &WindowFlow::Idle, this, &ViewerTour::Finish, Qt::SingleShotConnection);
    testbed_->findChild<QPushButton*>(QLatin1String(core::kTourViewerButton))->click();
    viewer_ = FindViewer();
    if (viewer_ == nullptr) {  // no Bookmarks.pdf: the button does nothing
      // Finish must run once: an Idle still connected could call it again before the deferred
      // delete.
      disconnect(&flow_, &WindowFlow::Idle, this, &ViewerTour::Finish);
      Finish();
      return;
    }
    connect(viewer_, &ViewerWindow::Started, this, &ViewerTour::Later, Qt::SingleShotConnection);
    Plan();
  }

 private:
  static ViewerWindow* FindViewer() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (auto* viewer = qobject_cast<ViewerWindow*>(top)) return viewer;
    }
    return nullptr;
  }

  void Plan() {
    steps_ = {
        [this] { Picture(viewer_, QStringLiteral("viewer-fit-page")); },
        [this] { Press("?ZOOMPAGE"); },
        [this] { Picture(viewer_, QStringLiteral("viewer-zoom-in")); },
        [this] { Press("?ZOOMPAGE"); },
        [this] {
          viewer_->Controls().find_text->setText(QString::fromUtf8(core::kTourFindText));
          Press("?FINDPAGE");
        },
        [this] { Picture(viewer_, QStringLiteral("viewer-find")); },
        [this] {
          // The viewer waits while its bookmark window is open.
          viewer_->Controls().contents->click();
          bookmarks_ = viewer_->findChild<QWidget*>(QStringLiteral("CONTENTSWINDOW"));
          Later();
        },
        [this] { Picture(bookmarks_, QStringLiteral("viewer-bookmarks")); },
        [this] {
          if (bookmarks_) bookmarks_->close();
          Later();
        },
        [this] { viewer_->close(); },
    };
  }

  void Later() { QTimer::singleShot(kSettleMs, this, &ViewerTour::Next); }

  void Next() {
    // The viewer can be closed early by hand; the remaining steps are then dropped and the idle
    // TestBed flow still ends the tour.
    if (steps_.empty() || viewer_ == nullptr) return;
    std::function<void()> step = std::move(steps_.front());
    // Taken off the list before it runs, because a picture step calls Next again from inside.
    steps_.pop_front();
    step();
  }

  // Presses a viewer button and goes on once the viewer is idle again.
  void Press(const char* label) {
    viewer_->findChild<QPushButton*>(QLatin1String(label))->click();
    // A press that started no call, such as a zoom change, brings no Idle to wait for.
    if (viewer_->Flow().Busy()) {
      connect(&viewer_->Flow(), &WindowFlow::Idle, this, &ViewerTour::Later, Qt::SingleShotConnection);
    } else {
      Later();
    }
  }

  void Picture(QWidget* window, const QString& name) {
    if (window != nullptr) take_(window, name);
    Next();
  }

  void Finish() {
    if (done_) done_();
    deleteLater();
  }

  QWidget* testbed_;
  WindowFlow& flow_;
  TakePicture take_;
  std::function<void()> done_;
  QPointer<ViewerWindow> viewer_;
  QPointer<QWidget> bookmarks_;
  std::deque<std::function<void()>> steps_;
};

}  // namespace

void TourViewer(QWidget* testbed, WindowFlow& flow, TakePicture take, std::function<void()> done) {
  (new ViewerTour(testbed, flow, std::move(take), std::move(done)))->Run();
}

}  // namespace vexbed
