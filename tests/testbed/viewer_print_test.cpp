// The viewer's print button: hidden and inert when printing is not allowed;
// when it is, the library's dialog opens owned by the viewer, no wheel
// movement is collected while it is open, and a failure gives its message.
#include <cups/cups.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "shell/message_log.h"
#include "samples/fixtures.h"
#include "support/viewer_fixture.h"

using namespace vexbed;
using namespace vexbed::test;

namespace {

ViewerRequest Request(const QString& path, bool print_allowed) {
  return {.file_name = QFile::encodeName(path).toStdString(), .title = {}, .keep_caption = true, .print_allowed = print_allowed};
}

// Cancels the print dialog once it shows, noting the viewer's wheel state
// while it was open.
class CancelPrintDialog : public QObject {
 public:
  explicit CancelPrintDialog(ViewerWindow* viewer) : viewer_(viewer) {
    connect(&timer_, &QTimer::timeout, this, [this] {
      for (QWidget* widget : QApplication::topLevelWidgets()) {
        // Known by class name: the print dialog belongs to the print module.
        auto* dialog = qobject_cast<QDialog*>(widget);
        if (dialog == nullptr || !dialog->inherits("QPrintDialog") || !dialog->isVisible()) continue;
        seen_ = true;
        wheel_enabled_while_open_ = viewer_->Wheel().enabled;
        dialog->reject();
        timer_.stop();
      }
    });
    timer_.start(50);
  }
  bool Seen() const { return seen_; }
  bool WheelEnabledWhileOpen() const { return wheel_enabled_while_open_; }

 private:
  ViewerWindow* viewer_;
  QTimer timer_;
  bool seen_ = false;
  bool wheel_enabled_while_open_ = true;
};

enum class Stop { kEscape, kCloseBox, kAllViewers };

QString TestQueue() {
  const QByteArray queue = qgetenv("NOLVANE_TEST_PRINTER");
  return queue.isEmpty() ? QStringLiteral("Nolvane_Test_PDF") : QString::fromUtf8(queue);
}

bool TestQueueAnswers() {
  cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, TestQueue().toUtf8().constData(), nullptr);
  cupsFreeDests(dest != nullptr ? 1 : 0, dest);
  return dest != nullptr;
}

// Jobs of any state on the test queue under this title.
int JobsTitled(const QString& title) {
  cups_job_t* jobs = nullptr;
  const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, TestQueue().toUtf8().constData(), 0, CUPS_WHICHJOBS_ALL);
  int titled = 0;
  for (int i = 0; i < count; ++i) titled += title == QString::fromUtf8(jobs[i].title);
  cupsFreeJobs(count, jobs);
  return titled;
}

// Prints on the test queue once the dialog shows; as soon as the job runs,
// notes status zone 2 and does `while_printing` to the viewer.
class PrintAndThen : public QObject {
 public:
  PrintAndThen(ViewerWindow* viewer, std::function<void(ViewerWindow*)> while_printing)
      : viewer_(viewer), while_printing_(std::move(while_printing)) {
    connect(&timer_, &QTimer::timeout, this, [this] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr || !dialog->inherits("QPrintDialog") || !dialog->isVisible()) return;
      timer_.stop();
      auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
      if (printers != nullptr && printers->findText(TestQueue()) >= 0)
        printers->setCurrentIndex(printers->findText(TestQueue()));
      // Runs in the first loop after the dialog: the job's.
      QTimer::singleShot(0, viewer_, [this] {
        zone2_while_printing_ = Zone(viewer_, 2);
        while_printing_(viewer_);
      });
      dialog->accept();
    });
    timer_.start(20);
  }
  QString Zone2WhilePrinting() const { return zone2_while_printing_; }

 private:
  ViewerWindow* viewer_;
  std::function<void(ViewerWindow*)> while_printing_;
  QTimer timer_;
  QString zone2_while_printing_;
};

}  // namespace

class ViewerPrintTest : public QObject {
  Q_OBJECT

  QTemporaryDir pdfs_;
  PreviewFolder previews_;

 private slots:
  void hiddenAndInertWhenPrintingIsNotAllowed() {
    Opener opener;
    ViewerWindow* viewer = opener.Open(Request(WritePdf(pdfs_, "plain.pdf", nvtest::NumberedPdf(2)), false));
    QVERIFY(viewer != nullptr);
    auto* print = viewer->findChild<QPushButton*>(QStringLiteral("?PRINTPDF"));
    QVERIFY(!print->isVisible());
    MessageLog log;
    emit print->clicked();
    QVERIFY(WaitIdle(viewer));
    QVERIFY(log.Texts().isEmpty());
    QVERIFY(CloseViewer(viewer));
  }

  void failureGivesItsMessageAndTheWheelComesBack() {
    Opener opener;
    const QString path = WritePdf(pdfs_, "gone.pdf", nvtest::NumberedPdf(2));
    ViewerWindow* viewer = opener.Open(Request(path, true));
    QVERIFY(viewer != nullptr);
    QVERIFY(viewer->findChild<QPushButton*>(QStringLiteral("?PRINTPDF"))->isVisible());
    QVERIFY(QFile::remove(path));  // the library answers -2 before any dialog
    MessageLog log;
    Click(viewer, "?PRINTPDF");
    QCOMPARE(log.Texts(), QStringList{"Could not print the PDF. DLL returned -2"});
    QCOMPARE(log.Messages().first().caption, QStringLiteral("PDF Viewer"));
    QCOMPARE(viewer->Wheel().enabled, viewer->Wheel().hooked);
    QVERIFY(CloseViewer(viewer));
  }

  void cancellingTheDialogSaysNothing() {
    Opener opener;
    ViewerWindow* viewer = opener.Open(Request(WritePdf(pdfs_, "print.pdf", nvtest::NumberedPdf(2)), true));
    QVERIFY(viewer != nullptr);
    MessageLog log;
    CancelPrintDialog cancel(viewer);
    Click(viewer, "?PRINTPDF");
    if (!cancel.Seen()) {
      QVERIFY(CloseViewer(viewer));
      QSKIP("no print dialog opened: no printer queue (run scripts/start-print-spooler.sh)");
    }
    QVERIFY(log.Texts().isEmpty());
    QVERIFY(!cancel.WheelEnabledWhileOpen());
    QCOMPARE(viewer->Wheel().enabled, viewer->Wheel().hooked);
    QVERIFY(CloseViewer(viewer));
  }

  // A long job is made off the GUI thread: the viewer goes on handling
  // events and says that it prints; Escape or the close box stop the job
  // before it reaches the spooler, and the close then closes the viewer.
  void escapeOrTheCloseBoxStopALongJob_data() {
    QTest::addColumn<int>("stop");
    QTest::newRow("Escape") << static_cast<int>(Stop::kEscape);
    QTest::newRow("close box") << static_cast<int>(Stop::kCloseBox);
    QTest::newRow("closing every viewer, as a signal or Exit does") << static_cast<int>(Stop::kAllViewers);
  }
  void escapeOrTheCloseBoxStopALongJob() {
    QFETCH(int, stop);
    const bool close = stop != static_cast<int>(Stop::kEscape);
    if (!TestQueueAnswers()) QSKIP("no print spooler with the test queue (run scripts/start-print-spooler.sh)");
    Opener opener;
    const QString name = QStringLiteral("nv-stop-%1-%2-%3.pdf").arg(getpid()).arg(stop).arg(std::rand() % 100000);
    QPointer<ViewerWindow> viewer = opener.Open(Request(WritePdf(pdfs_, name, nvtest::NumberedPdf(2000)), true));
    QVERIFY(viewer != nullptr);
    MessageLog log;
    PrintAndThen print(viewer, [stop](ViewerWindow* shown) {
      switch (static_cast<Stop>(stop)) {
        case Stop::kEscape: QTest::keyClick(shown, Qt::Key_Escape); break;
        case Stop::kCloseBox: shown->close(); break;
        case Stop::kAllViewers: ViewerWindow::CloseAll(); break;
      }
    });
    Click(viewer, "?PRINTPDF");
    QCOMPARE(print.Zone2WhilePrinting(), QStringLiteral("Printing..."));
    QVERIFY(log.Texts().isEmpty());
    QCOMPARE(JobsTitled(name), 0);
    if (close) {
      QTRY_VERIFY(viewer.isNull() || !viewer->isVisible());
      QVERIFY(previews_.PreviewNames().isEmpty());
      return;
    }
    QCOMPARE(Zone(viewer, 2), QString());
    QVERIFY(viewer->isVisible());
    QVERIFY(CloseViewer(viewer));
  }
};

QTEST_MAIN(ViewerPrintTest)
#include "viewer_print_test.moc"
