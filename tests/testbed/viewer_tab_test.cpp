// The PDF Viewer tab of the TestBed window on the sample set: each button
// opens the viewer on its file, with its caption and print button, or asks
// for the JPEG batch, or does nothing, when the file is missing.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include "samples/fixtures.h"
#include "samples/pdf_builder.h"
#include "support/testbed_fixture.h"
#include "support/viewer_fixture.h"

using namespace vexbed;
using namespace vexbed::test;

namespace {

// Runs the real frame over a folder of sample files, presses a tab button by its object name and
// watches the top-level windows for the viewer. Each test prepares its CurrentFolder before it
// makes the RunningFrame, and since locals are destroyed in reverse, the frame is gone before the
// folder. OpenViewer then waits for the viewer the button brought up. The tests end by checking
// that the window is usable again, or closed with the frame after Exit.
const QString kAskForBatch = QStringLiteral(
    "First, open the Batch Image -> PDF tab and run Combine folder of .JPG images to a single .PDF. Then return "
    "here to view the combined PDF.");

// The button creates the viewer, so it has to be looked for among the top-level widgets. A viewer
// still on page 0 has not shown its first page and is passed over. Gives null after 30 seconds
// without one, which callers must check.
ViewerWindow* OpenViewer() {
  ViewerWindow* found = nullptr;
  (void)QTest::qWaitFor(
      [&found] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
          auto* viewer = qobject_cast<ViewerWindow*>(top);
          if (viewer != nullptr && viewer->CurrentPage() > 0) found = viewer;
        }
        return found != nullptr;
      },
      30000);
  if (found != nullptr) WaitIdle(found);
  return found;
}

}  // namespace

class ViewerTabTest : public QObject {
  Q_OBJECT

  PreviewFolder previews_;

 private slots:
  // An empty caption marks a row where no viewer may open; its two bool columns are then not read,
  // and only the messages count.
  void buttons_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("combined_made");
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QString>("caption");  // empty: no viewer opens
    QTest::addColumn<bool>("print_shown");
    QTest::addColumn<bool>("bookmarks_shown");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("default options") << "?BUTTON1:10" << true << "" << "Viewing PDF" << true << false << QStringList();
    QTest::newRow("no print, title override") << "?BUTTON1:11" << true << "" << "Print Button Disabled" << false << false
                                              << QStringList();
    // The combined PDF is the one file whose absence is explained to the user, since the batch has
    // yet to make it. The sample rows further down expect silence when their file is missing.
    QTest::newRow("default options before the batch") << "?BUTTON1:10" << false << "" << "" << false << false
                                                      << QStringList{kAskForBatch};
    QTest::newRow("title override before the batch") << "?BUTTON1:11" << false << "" << "" << false << false
                                                     << QStringList{kAskForBatch};
    QTest::newRow("Good.Pdf") << "?BUTTON1:22" << false << "" << "Viewing PDF" << true << false << QStringList();
    QTest::newRow("Textsearch.Pdf") << "?BUTTON1:13" << false << "" << "Viewing PDF" << true << false << QStringList();
    QTest::newRow("Bookmarks.pdf") << "?BUTTON1:21" << false << "" << "Viewing PDF" << true << true << QStringList();
    QTest::newRow("Good.Pdf missing") << "?BUTTON1:22" << false << "Good.Pdf" << "" << false << false << QStringList();
    QTest::newRow("Textsearch.Pdf missing") << "?BUTTON1:13" << false << "Textsearch.Pdf" << "" << false << false
                                            << QStringList();
    QTest::newRow("Bookmarks.pdf missing") << "?BUTTON1:21" << false << "Bookmarks.pdf" << "" << false << false
                                           << QStringList();
  }
  void buttons() {
    QFETCH(QString, button);
    QFETCH(bool, combined_made);
    QFETCH(QString, removed);
    QFETCH(QString, caption);
    QFETCH(bool, print_shown);
    QFETCH(bool, bookmarks_shown);
    QFETCH(QStringList, messages);
    CurrentFolder folder;
    if (combined_made) folder.Write(QStringLiteral("JPGCombined.Pdf"), QByteArray::fromStdString(nvtest::NumberedPdf(2)));
    if (!removed.isEmpty()) folder.Remove(removed);
    RunningFrame running;
    TestBedWindow* window = running.FirstTestBed();
    // Has to exist before the press, so that messages from the press itself are collected.
    MessageLog log;
    window->findChild<QPushButton*>(button)->click();
    if (caption.isEmpty()) {
      // The press may still be at work when click returns. Comparing the log before the flow is
      // done could miss a late message.
      QTRY_VERIFY(!window->Flow().Busy());
      QCOMPARE(log.Texts(), messages);
      for (const Message& message : log.Messages()) QCOMPARE(message.caption, QStringLiteral("Error"));
      return;
    }
    // The viewer may be deleted when it closes; a QPointer then turns null where a plain pointer
    // would dangle.
    QPointer<ViewerWindow> viewer = OpenViewer();
    QVERIFY(viewer != nullptr);
    QCOMPARE(viewer->windowTitle(), caption);
    QCOMPARE(viewer->Controls().print->isVisible(), print_shown);
    QCOMPARE(viewer->Controls().contents->isVisible(), bookmarks_shown);
    QVERIFY(!window->isEnabled());  // the TestBed window waits for its viewer
    // Only the TestBed window that opened the viewer is blocked, not the frame around it.
    QVERIFY(running.Frame().isEnabled());
    QVERIFY(CloseViewer(viewer));
    QTRY_VERIFY(window->isEnabled());
    QCOMPARE(log.Texts(), QStringList());
    // Closing the viewer must also have removed its preview files.
    QCOMPARE(previews_.PreviewNames(), QStringList());
  }

  // The tab's files are looked for at the press, not when the window opened.
  void samplesAreFoundAtThePress_data() {
    QTest::addColumn<QString>("at_open");
    QTest::addColumn<QString>("at_press");
    QTest::newRow("missing at open, restored in the sample's spelling") << "kept.bin" << "Good.Pdf";
    // Neither name is the sample's own spelling, Good.Pdf, so the lookup has to ignore case. A
    // name remembered from the opening would fail too, as Good.pdf is gone by the time of the
    // press.
    QTest::newRow("renamed to capitals") << "Good.pdf" << "GOOD.PDF";
  }
  void samplesAreFoundAtThePress() {
    QFETCH(QString, at_open);
    QFETCH(QString, at_press);
    CurrentFolder folder;
    // Renamed before the frame starts, so the window opens on a folder without the usual name.
    // QVERIFY stops the test if the rename fails, since the rest would then prove nothing.
    QVERIFY(QFile::rename(folder.File(QStringLiteral("Good.Pdf")), folder.File(at_open)));
    RunningFrame running;
    TestBedWindow* window = running.FirstTestBed();
    // The window is already open here; only a lookup made during the click below can find the new
    // name.
    QVERIFY(QFile::rename(folder.File(at_open), folder.File(at_press)));
    window->findChild<QPushButton*>(QStringLiteral("?BUTTON1:22"))->click();
    QPointer<ViewerWindow> viewer = OpenViewer();
    QVERIFY(viewer != nullptr);
    QVERIFY(CloseViewer(viewer));
    QTRY_VERIFY(window->isEnabled());
  }

  // File > Exit with a viewer open closes the viewer, its TestBed window
  // and the frame at once, not only once the viewer is closed by hand.
  void exitClosesTheViewersAndThenTheFrame() {
    CurrentFolder folder;
    RunningFrame running;
    running.FirstTestBed()->findChild<QPushButton*>(QStringLiteral("?BUTTON1:13"))->click();
    QPointer<ViewerWindow> viewer = OpenViewer();
    QVERIFY(viewer != nullptr);
    running.Frame().findChild<QAction*>(QStringLiteral("?EXIT"))->trigger();
    // Null means the viewer was destroyed, not merely hidden. The test never closes it itself, so
    // Exit alone must have done so.
    QTRY_VERIFY(viewer.isNull());
    QTRY_VERIFY(running.TestBeds().isEmpty());
    QTRY_VERIFY(!running.Frame().isVisible());
    QCOMPARE(previews_.PreviewNames(), QStringList());
  }
};

// QTEST_MAIN supplies main and the application object. The class is declared in this .cpp, so its
// moc output has to be included after it.
QTEST_MAIN(ViewerTabTest)
#include "viewer_tab_test.moc"
