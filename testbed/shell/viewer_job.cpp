#include "shell/viewer_job.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTextStream>
#include <QTimer>

#include "shell/main_frame.h"
#include "shell/testbed_window.h"
#include "viewer/viewer_window.h"

namespace vexbed {

namespace {

constexpr QLatin1StringView kFindPrefix("find:");
// How often the print dialog is looked for while the library opens it.
constexpr int kDialogPollMs = 20;

void Announce(const char* what) {
  QTextStream out(stdout);
  out << "vexbed: " << what << "\n";
  out.flush();
}

// The library's print dialog runs its own loop; it is accepted from a timer
// of that loop, and the job starts right after.
void AcceptPrintDialogOnceShown(QObject* owner) {
  auto* timer = new QTimer(owner);
  QObject::connect(timer, &QTimer::timeout, timer, [timer] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->inherits("QPrintDialog") || !dialog->isVisible()) return;
    timer->deleteLater();
    dialog->accept();
    Announce("printing");
  });
  timer->start(kDialogPollMs);
}

void RunJob(ViewerWindow* viewer, const QString& job) {
  if (job.startsWith(kFindPrefix)) {
    viewer->Controls().find_text->setText(job.mid(kFindPrefix.size()));
    viewer->findChild<QPushButton*>(QStringLiteral("?FINDPAGE"))->click();
    Announce(viewer->Flow().Busy() ? "finding" : "the find did not start");
  } else if (job == QLatin1String("print")) {
    AcceptPrintDialogOnceShown(viewer);
    viewer->findChild<QPushButton*>(QStringLiteral("?PRINTPDF"))->click();
  }
}

}  // namespace

void StartViewerJob(MainFrame& frame, const ViewerJob& job) {
  QTimer::singleShot(0, &frame, [&frame, job] {
    auto* testbed = frame.findChild<TestBedWindow*>();
    if (testbed == nullptr) return;
    ViewerWindow* viewer = ViewerWindow::Open(
        testbed->Flow(),
        {.file_name = QFile::encodeName(job.file).toStdString(), .title = {}, .keep_caption = true, .print_allowed = true});
    // The viewer takes input once its first page is shown and its start
    // has ended.
    QObject::connect(
        viewer, &ViewerWindow::Started, viewer,
        [viewer, job = job.job] {
          QObject::connect(&viewer->Flow(), &WindowFlow::Idle, viewer, [viewer, job] { RunJob(viewer, job); },
                           Qt::SingleShotConnection);
        },
        Qt::SingleShotConnection);
  });
}

}  // namespace vexbed
