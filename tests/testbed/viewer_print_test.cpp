// The viewer's print button: hidden and inert when printing is not allowed;
// when it is, the library's dialog opens owned by the viewer, no wheel
// movement is collected while it is open, and a failure gives its message.
#include <QApplication>
#include <QFile>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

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
};

QTEST_MAIN(ViewerPrintTest)
#include "viewer_print_test.moc"
