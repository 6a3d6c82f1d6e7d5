/*
 * Opens, drives and closes viewer windows for GUI tests, with preview files kept in a private
 * folder. Actions on a viewer are followed by a wait on its flow, because work goes on in the
 * event loop after a click returns. Viewers can delete themselves during such a wait, so the waits
 * watch them through QPointer and take a vanished viewer as finished. Missing controls or dialogs
 * end the program through qFatal.
 */
#include "support/viewer_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QWheelEvent>

#include "samples/pdf_builder.h"

namespace vexbed::test {

namespace {

constexpr int kWaitMs = 30000;

}  // namespace

// The members are initialized first, so dir_ is created under the old TMPDIR and the old value is
// saved before it is replaced.
PreviewFolder::PreviewFolder() : previous_(qgetenv("TMPDIR")) { qputenv("TMPDIR", QFile::encodeName(dir_.path())); }

PreviewFolder::~PreviewFolder() {
  // An unset and an empty TMPDIR both read as empty here, and both are left unset.
  if (previous_.isEmpty()) {
    qunsetenv("TMPDIR");
  } else {
    qputenv("TMPDIR", previous_);
  }
}

QStringList PreviewFolder::PreviewNames() const {
  return QDir(dir_.path()).entryList({QStringLiteral("NVV*")}, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

QString WritePdf(const QTemporaryDir& folder, const QString& name, const std::string& bytes) {
  const QString path = folder.filePath(name);
  nvtest::WriteFile(QFile::encodeName(path).toStdString(), bytes);
  return path;
}

Opener::Opener() : flow_(new WindowFlow(&window_)) {
  window_.setObjectName(QStringLiteral("opener"));
  window_.show();
}

Opener::~Opener() {
  // Closes every viewer of the process, while the window and its flow still exist.
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (auto* viewer = qobject_cast<ViewerWindow*>(top)) CloseViewer(viewer);
  }
}

ViewerWindow* Opener::Open(const ViewerRequest& request) {
  QPointer<ViewerWindow> viewer = ViewerWindow::Open(*flow_, request);
  // A page number above 0 means a page is shown; a null pointer means the start failed and the
  // viewer is gone. A timeout also yields null to the caller, though the viewer may still exist.
  const bool settled = QTest::qWaitFor([&viewer] { return viewer == nullptr || viewer->CurrentPage() > 0; }, kWaitMs);
  if (!settled || viewer == nullptr) return nullptr;
  WaitIdle(viewer);
  return viewer;
}

ViewerWindow* Opener::Open(const QString& path) { return Open(ViewerRequest{QFile::encodeName(path).toStdString(), {}, true, true}); }

bool WaitIdle(ViewerWindow* viewer) {
  QPointer<ViewerWindow> watched(viewer);
  // Posted steps (a wheel step, a message being answered) first get their turn.
  QTest::qWait(1);
  return QTest::qWaitFor([&watched] { return watched == nullptr || !watched->Flow().Busy(); }, kWaitMs);
}

void Click(ViewerWindow* viewer, const char* label) {
  auto* button = viewer->findChild<QPushButton*>(QLatin1String(label));
  if (button == nullptr) qFatal("no control %s", label);
  button->click();
  WaitIdle(viewer);
}

bool CloseViewer(QPointer<ViewerWindow> viewer) {
  if (viewer == nullptr) return true;
  WaitIdle(viewer);
  viewer->close();
  return QTest::qWaitFor([&viewer] { return viewer == nullptr; }, kWaitMs);
}

void TurnWheel(ViewerWindow* viewer, int delta, Qt::KeyboardModifiers modifiers) {
  // Zoomed, the scroll area's viewport takes the wheel; otherwise the fitted page does.
  QWidget* target = viewer->Zoomed() ? viewer->Controls().zoom_image->viewport()
                                     : static_cast<QWidget*>(viewer->Controls().page_image);
  const QPointF at(target->width() / 2.0, target->height() / 2.0);
  QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(target, &wheel);
}

QString Zone(ViewerWindow* viewer, int zone) {
  return (zone == 1 ? viewer->Controls().zone1 : viewer->Controls().zone2)->text();
}

QWidget* WaitForTopLevel(const QString& name) {
  QWidget* found = nullptr;
  (void)QTest::qWaitFor(
      [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
          // There is no break, so the last match wins if several widgets share the name.
          if (top->objectName() == name && top->isVisible()) found = top;
        }
        return found != nullptr;
      },
      kWaitMs);
  return found;
}

void AnswerRotateQuestion(const QString& button) {
  QWidget* box = WaitForTopLevel(QStringLiteral("rotateQuestion"));
  if (box == nullptr) qFatal("no rotate question");
  box->findChild<QAbstractButton*>(button)->click();
}

void AnswerSaveDialog(const QString& name) {
  auto* dialog = qobject_cast<QFileDialog*>(WaitForTopLevel(QStringLiteral("rotateSaveDialog")));
  if (dialog == nullptr) qFatal("no save dialog");
  if (name.isEmpty()) {
    dialog->reject();
    return;
  }
  dialog->selectFile(name);
  // The dialog's own accept, as its Save button calls it.
  QMetaObject::invokeMethod(dialog, "accept");
}

}  // namespace vexbed::test
