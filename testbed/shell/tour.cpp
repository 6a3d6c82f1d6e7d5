/*
 * Runs the whole program by itself and saves a picture of each stage. Plan fills a queue of steps
 * and Next takes them one at a time; a step must see to it that Next is called again, directly or
 * after a pause, or the tour stops there. The last step closes the frame instead, which lets the
 * event loop end. RunTour then lists the pictures and returns 1 if any could not be saved.
 */
#include "shell/tour.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTextStream>
#include <QTimer>
#include <deque>
#include <functional>

#include "shell/about_window.h"
#include "core/ini_file.h"
#include "core/tour_plan.h"
#include "shell/main_frame.h"
#include "shell/message_log.h"
#include "shell/sample_set.h"
#include "shell/testbed_window.h"
#include "shell/window_placement.h"
#include "viewer/viewer_tour.h"

namespace vexbed {

namespace {

// Time for the windows to paint before a picture is taken.
constexpr int kSettleMs = 150;

class Tour : public QObject {
 public:
  explicit Tour(const QString& folder)
      : folder_(folder),
        ini_(IniFilePath().toStdString()),
        frame_(ini_),
        log_([this](QMessageBox* box, const Message&) { Shoot(box, MessageName()); }) {}

  // Plan only queues the steps. The first Next comes after the frame has opened its TestBed
  // window, which the steps rely on.
  void Start() {
    Plan();
    frame_.Start();
    Later([this] { Next(); });
  }

  const QStringList& Pictures() const { return pictures_; }
  const QStringList& Failed() const { return failed_; }

 private:
  void Plan() {
    Step([this] { ShootAndGo(&frame_, QStringLiteral("frame")); });
    for (const core::TourTab& tab : core::TourTabs()) {
      Step([this, tab] {
        Sheet()->setCurrentWidget(testbed_->findChild<QWidget*>(QLatin1String(tab.tab)));
        // The parent is the MDI subwindow, so the picture includes the title bar.
        Later([this, tab] { ShootAndGo(testbed_->parentWidget(), QStringLiteral("testbed-") + tab.file_part); });
      });
      for (const char* button : tab.buttons) Step([this, button] { Press(button); });
    }
    Step([this] {
      TourViewer(testbed_, testbed_->Flow(), [this](QWidget* window, const QString& name) { Shoot(window, name); },
                 [this] { Later([this] { Next(); }); });
    });
    Step([this] {
      about_ = frame_.OpenAbout();
      Later([this] { ShootAndGo(about_->parentWidget(), QStringLiteral("about")); });
    });
    Step([this] {
      // Opens a second TestBed window so that the tiling has more than one child to arrange.
      frame_.OpenTestBed();
      frame_.findChild<QAction*>(QStringLiteral("?TILE"))->trigger();
      Later([this] { ShootAndGo(&frame_, QStringLiteral("frame-tiled")); });
    });
    Step([this] { frame_.close(); });
  }

  void Step(std::function<void()> step) { steps_.push_back(std::move(step)); }

  // The tour is the timer's context object, so a pending call is dropped if the tour is destroyed
  // first.
  void Later(std::function<void()> then) { QTimer::singleShot(kSettleMs, this, std::move(then)); }

  void Next() {
    // Looked up once, while the frame holds a single TestBed window; the one opened later for
    // tiling is not picked up.
    if (testbed_ == nullptr) testbed_ = frame_.findChild<TestBedWindow*>();
    if (steps_.empty()) return;
    // Moved out and removed before it runs, because a step such as ShootAndGo calls Next from
    // within itself and must find the following step at the front.
    std::function<void()> step = std::move(steps_.front());
    steps_.pop_front();
    step();
  }

  QTabWidget* Sheet() const { return testbed_->findChild<QTabWidget*>(QStringLiteral("?SHEET1")); }

  void Press(const char* button) {
    pressed_ = button;
    message_number_ = 0;
    // Connected before the click so that an early Idle is not missed, and for one shot so that it
    // does not fire again for later buttons.
    connect(&testbed_->Flow(), &WindowFlow::Idle, this, [this] { Later([this] { Next(); }); },
            Qt::SingleShotConnection);
    testbed_->findChild<QPushButton*>(QLatin1String(button))->click();
    // A button that ends without a message leaves the window idle at once.
    if (!testbed_->Flow().Busy()) Later([this] { Next(); });
  }

  // Counts up from 1 for each button, so two messages after one press get the numbers 1 and 2.
  QString MessageName() { return QString::fromStdString(core::TourMessageName(pressed_, ++message_number_)); }

  // A failed save is recorded and does not stop the tour.
  void Shoot(QWidget* widget, const QString& name) {
    const QString path = QDir(folder_).absoluteFilePath(name + QLatin1String(core::kTourPictureType));
    if (widget->grab().save(path)) {
      pictures_ << path;
    } else {
      failed_ << path;
    }
  }

  void ShootAndGo(QWidget* widget, const QString& name) {
    Shoot(widget, name);
    Next();
  }

  QString folder_;
  // Declared before frame_, which keeps a reference to it: members are built in this order and
  // destroyed in reverse.
  core::IniFile ini_;
  MainFrame frame_;
  MessageLog log_;
  TestBedWindow* testbed_ = nullptr;
  AboutWindow* about_ = nullptr;
  std::deque<std::function<void()>> steps_;
  QStringList pictures_;
  QStringList failed_;
  std::string pressed_;
  int message_number_ = 0;
};

}  // namespace

int RunTour(const QString& folder) {
  // Only this one file is checked; when it is there, the folder's contents are used as they are.
  if (!QFileInfo::exists(folder + QStringLiteral("/Good.Pdf"))) MakeSampleSet(folder);
  // Must come before the tour is built, since TestBed windows derive their paths from the current
  // folder. The tour gets the absolute path, because a relative "shots" would now mean
  // "shots/shots".
  QDir::setCurrent(folder);
  Tour tour(QDir::currentPath());
  tour.Start();
  const int status = QApplication::exec();
  QTextStream out(stdout);
  out << "vexbed tour: " << tour.Pictures().size() << " pictures in " << QDir::currentPath() << "\n";
  for (const QString& picture : tour.Pictures()) out << "  " << picture << "\n";
  for (const QString& picture : tour.Failed()) out << "  not saved: " << picture << "\n";
  return tour.Failed().isEmpty() ? status : 1;
}

}  // namespace vexbed
