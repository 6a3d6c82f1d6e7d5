// Each TestBed window calls the library from its own worker thread: a long
// call disables its own window only, while the other windows and the frame
// go on working, and two windows' calls run at the same time.
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QAbstractButton>
#include <QPushButton>
#include <QTest>
#include <atomic>
#include <condition_variable>
#include <mutex>

#include "support/testbed_fixture.h"

using namespace vexbed;
using namespace vexbed::test;

namespace {

// Holds calls on their worker threads until opened.
class Gate {
 public:
  Messages Wait(const QString& text) {
    std::unique_lock lock(mutex_);
    ++waiting_;
    opened_.wait(lock, [this] { return open_; });
    return {{{}, text}};
  }
  int Waiting() {
    std::lock_guard lock(mutex_);
    return waiting_;
  }
  void Open() {
    std::lock_guard lock(mutex_);
    open_ = true;
    opened_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable opened_;
  int waiting_ = 0;
  bool open_ = false;
};

}  // namespace

class ConcurrencyTest : public QObject {
  Q_OBJECT

 private slots:
  void longCallFreezesNeitherOtherWindowsNorTheFrame() {
    CurrentFolder folder(CurrentFolder::Samples::kNone);
    RunningFrame running;
    TestBedWindow* busy = running.FirstTestBed();
    TestBedWindow* other = running.Frame().OpenTestBed();
    MessageLog log;
    Gate gate;
    busy->Flow().Run([&gate] { return gate.Wait(QStringLiteral("long call done")); });
    QTRY_COMPARE(gate.Waiting(), 1);
    QVERIFY(!busy->isEnabled());
    QCOMPARE(busy->cursor().shape(), Qt::BusyCursor);

    // The other window runs a real library call meanwhile, and the frame's
    // menu opens windows.
    QVERIFY(other->isEnabled());
    QCOMPARE(Texts(Press(other, QStringLiteral("?BUTTON1"))), QStringList{"DLL returned: 12345"});
    running.Frame().findChild<QAction*>(QStringLiteral("?ITEM1"))->trigger();
    QCOMPARE(running.Frame().Area()->subWindowList().size(), 3);
    QVERIFY(!busy->isEnabled());

    gate.Open();
    QTRY_VERIFY(busy->isEnabled());
    QVERIFY(log.Texts().contains(QStringLiteral("long call done")));
  }

  void twoWindowsCallAtTheSameTime() {
    CurrentFolder folder(CurrentFolder::Samples::kNone);
    RunningFrame running;
    TestBedWindow* first = running.FirstTestBed();
    TestBedWindow* second = running.Frame().OpenTestBed();
    MessageLog log;
    Gate gate;
    first->Flow().Run([&gate] { return gate.Wait(QStringLiteral("first")); });
    second->Flow().Run([&gate] { return gate.Wait(QStringLiteral("second")); });
    // Both calls are inside their work at once: neither waits for the other.
    QTRY_COMPARE(gate.Waiting(), 2);
    QVERIFY(!first->isEnabled());
    QVERIFY(!second->isEnabled());
    gate.Open();
    QTRY_VERIFY(first->isEnabled() && second->isEnabled());
    QCOMPARE(log.Texts().size(), 2);
  }

  void windowStaysDisabledWhileItsMessageIsOpen() {
    CurrentFolder folder(CurrentFolder::Samples::kNone);
    RunningFrame running;
    TestBedWindow* window = running.FirstTestBed();
    TestBedWindow* other = running.Frame().OpenTestBed();
    window->findChild<QPushButton*>(QStringLiteral("?BUTTON1:5"))->click();
    QMessageBox* box = nullptr;
    QTRY_VERIFY((box = window->findChild<QMessageBox*>()) != nullptr);
    QVERIFY(!window->isEnabled());
    QVERIFY(box->isEnabled());
    QVERIFY(other->isEnabled());  // the box blocks only its own window
    QCOMPARE(box->text(), QStringLiteral("NV_CheckPDF returned 1"));
    box->button(QMessageBox::Ok)->click();
    // The second message follows only once the first was answered.
    QTRY_VERIFY((box = window->findChild<QMessageBox*>()) != nullptr && box->text() == QStringLiteral("Bad PDF"));
    QVERIFY(!window->isEnabled());
    box->button(QMessageBox::Ok)->click();
    QTRY_VERIFY(window->isEnabled());
  }

  void closingWhileBusyWaitsForTheCall() {
    CurrentFolder folder(CurrentFolder::Samples::kNone);
    RunningFrame running;
    TestBedWindow* window = running.FirstTestBed();
    MessageLog log;
    Gate gate;
    window->Flow().Run([&gate] { return gate.Wait(QStringLiteral("done")); });
    QTRY_COMPARE(gate.Waiting(), 1);
    running.Frame().close();
    QVERIFY(running.Frame().isVisible());
    gate.Open();
    QTRY_VERIFY(!running.Frame().isVisible());
  }
};

QTEST_MAIN(ConcurrencyTest)
#include "concurrency_test.moc"
