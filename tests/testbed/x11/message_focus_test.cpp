// Where the focus goes after a button's messages, with a window manager
// deciding which window is active, as on a user's desktop: back on the
// button pressed, in its own TestBed window, and that window the active one,
// however many messages the button showed and however many TestBed windows
// are open, and after the viewer the button opened. Runs on the xcb platform under a virtual X server with openbox;
// skipped when no window manager starts.
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QThread>
#include <QTimer>

#include "support/testbed_fixture.h"
#include "support/viewer_fixture.h"

using namespace vexbed;
using namespace vexbed::test;

namespace {

constexpr int kWaitMs = 10000;
// How long the focus must stay where it went: a window manager acts on the
// closed boxes a little later.
constexpr int kSettleMs = 500;

// True once a window manager has announced itself on the root window.
bool WindowManagerAnswers() {
  QProcess xprop;
  xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
  return xprop.waitForFinished(kWaitMs) && xprop.exitCode() == 0 &&
         xprop.readAllStandardOutput().contains("window id");
}

// openbox for the life of the object, started before the application
// connects so that Qt sees the window manager from the start.
class WindowManager {
 public:
  WindowManager() {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) return;
    process_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    if (!process_.waitForStarted(kWaitMs)) return;
    for (int tries = 0; tries < 100 && process_.state() == QProcess::Running; ++tries) {
      if (WindowManagerAnswers()) {
        running_ = true;
        return;
      }
      QThread::msleep(50);
    }
  }
  ~WindowManager() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.terminate();
    process_.waitForFinished(kWaitMs);
  }
  bool Running() const { return running_; }

 private:
  QProcess process_;
  bool running_ = false;
};

// Answers each box as a user does: once the box is the active window, Space
// on its focused "OK". A box that never becomes active is answered all the
// same and counted.
class KeyboardAnswers : public QObject {
 public:
  KeyboardAnswers() {
    connect(&MessageSink::Instance(), &MessageSink::Shown, this, [this](QMessageBox* box, const Message&) {
      ++shown_;
      QPointer<QMessageBox> pending(box);
      QTimer::singleShot(0, this, [this, pending] { AnswerOnceActive(pending, kWaitMs / kPollMs); });
    });
  }
  int Shown() const { return shown_; }
  int NotActive() const { return not_active_; }

 private:
  static constexpr int kPollMs = 20;

  void AnswerOnceActive(QPointer<QMessageBox> box, int tries_left) {
    if (!box) return;
    if (!box->isActiveWindow() && tries_left > 0) {
      QTimer::singleShot(kPollMs, this, [this, box, tries_left] { AnswerOnceActive(box, tries_left - 1); });
      return;
    }
    if (!box->isActiveWindow()) {
      ++not_active_;
      box->button(QMessageBox::Ok)->click();
      return;
    }
    QWidget* focus = box->focusWidget();
    QTest::keyClick(focus != nullptr ? focus : box.data(), Qt::Key_Space);
  }

  int shown_ = 0;
  int not_active_ = 0;
};

// Brings the tab holding the button forward and gives the button the focus.
void FocusOnTab(TestBedWindow* window, QPushButton* button) {
  auto* sheet = window->findChild<QTabWidget*>(QStringLiteral("?SHEET1"));
  for (QWidget* step = button; step != nullptr; step = step->parentWidget()) {
    if (sheet->indexOf(step) >= 0) sheet->setCurrentWidget(step);
  }
  button->setFocus(Qt::TabFocusReason);
}

// The frame with `windows` TestBed windows, the one at `index` active.
TestBedWindow* ActiveTestBed(RunningFrame& running, int windows, int index) {
  while (running.TestBeds().size() < windows) running.Frame().OpenTestBed();
  TestBedWindow* window = running.TestBeds().at(index);
  running.Frame().Area()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(window->parentWidget()));
  return window;
}

// The button has the focus, in its own TestBed window, which is the active
// one, and stays so once the window manager is done.
void ExpectFocusBackOn(RunningFrame& running, TestBedWindow* window, QPushButton* pressed) {
  QTest::qWait(kSettleMs);
  QCOMPARE(QApplication::activeWindow(), &running.Frame());
  QCOMPARE(running.Frame().Area()->activeSubWindow(), window->parentWidget());
  QCOMPARE(QApplication::focusWidget(), pressed);
}

}  // namespace

class MessageFocusTest : public QObject {
  Q_OBJECT

 public:
  explicit MessageFocusTest(bool window_manager) : window_manager_(window_manager) {}

 private slots:
  void initTestCase() {
    if (!window_manager_) QSKIP("no window manager started (openbox under an X server)");
  }

  // The connection button shows one message, Check PDF two; the rows say
  // in which of how many TestBed windows the button is pressed.
  void focusComesBackToThePressedButton_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("messages");
    QTest::addColumn<int>("windows");
    QTest::addColumn<int>("pressed_in");
    QTest::newRow("one message") << "?BUTTON1" << 1 << 1 << 0;
    QTest::newRow("two messages") << "?BUTTON1:5" << 2 << 1 << 0;
    QTest::newRow("two messages, first of two TestBeds") << "?BUTTON1:5" << 2 << 2 << 0;
    QTest::newRow("two messages, second of two TestBeds") << "?BUTTON1:5" << 2 << 2 << 1;
  }
  void focusComesBackToThePressedButton() {
    QFETCH(QString, button);
    QFETCH(int, messages);
    QFETCH(int, windows);
    QFETCH(int, pressed_in);
    CurrentFolder folder;
    RunningFrame running;
    QVERIFY(QTest::qWaitForWindowActive(&running.Frame(), kWaitMs));
    TestBedWindow* window = ActiveTestBed(running, windows, pressed_in);
    QPushButton* pressed = window->findChild<QPushButton*>(button);
    QVERIFY(pressed != nullptr);
    FocusOnTab(window, pressed);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), pressed, kWaitMs);

    KeyboardAnswers answers;
    QTest::keyClick(pressed, Qt::Key_Space);
    QTRY_VERIFY_WITH_TIMEOUT(!window->Flow().Busy(), kWaitMs);
    QCOMPARE(answers.Shown(), messages);
    QCOMPARE(answers.NotActive(), 0);
    ExpectFocusBackOn(running, window, pressed);
  }

  // The viewer is a window of its own that the TestBed window waits for;
  // the user's clicks in it do not keep the focus from coming back.
  void focusComesBackAfterTheViewer() {
    CurrentFolder folder;
    RunningFrame running;
    QVERIFY(QTest::qWaitForWindowActive(&running.Frame(), kWaitMs));
    TestBedWindow* window = ActiveTestBed(running, 2, 0);
    QPushButton* pressed = window->findChild<QPushButton*>(QStringLiteral("?BUTTON1:13"));
    QVERIFY(pressed != nullptr);
    FocusOnTab(window, pressed);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), pressed, kWaitMs);
    QTest::keyClick(pressed, Qt::Key_Space);
    auto* viewer = qobject_cast<ViewerWindow*>(WaitForTopLevel(QStringLiteral("VIEWERWINDOW")));
    QVERIFY(viewer != nullptr);
    QVERIFY(WaitIdle(viewer));
    QVERIFY(QTest::qWaitForWindowActive(viewer, kWaitMs));
    QTest::mouseClick(viewer->Controls().find_text, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), viewer->Controls().find_text);
    QVERIFY(CloseViewer(viewer));
    QTRY_VERIFY_WITH_TIMEOUT(!window->Flow().Busy(), kWaitMs);
    ExpectFocusBackOn(running, window, pressed);
  }

 private:
  bool window_manager_;
  PreviewFolder previews_;
};

int main(int argc, char** argv) {
  const WindowManager window_manager;
  QApplication application(argc, argv);
  MessageFocusTest test(window_manager.Running());
  return QTest::qExec(&test, argc, argv);
}

#include "message_focus_test.moc"
