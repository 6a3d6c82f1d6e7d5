// What the viewer's GUI tests share: a private temporary folder for the
// preview files, PDFs made in code, a window that opens viewers as the
// TestBed window does, synthesized wheel events, and answering the rotate
// question and the save dialog.
#pragma once

#include <QDir>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <string>

#include "common/window_flow.h"
#include "viewer/viewer_window.h"

namespace vexbed::test {

// Points the system temporary folder of the process at a folder of its own
// for the life of the object, so that tests can see every preview file.
class PreviewFolder {
 public:
  PreviewFolder();
  ~PreviewFolder();
  QString Path() const { return dir_.path(); }
  // The names in the folder that the viewer's preview names start with.
  QStringList PreviewNames() const;

 private:
  QTemporaryDir dir_;
  QByteArray previous_;
};

// Writes `bytes` into `folder` under `name` and returns the path.
QString WritePdf(const QTemporaryDir& folder, const QString& name, const std::string& bytes);

// A window standing in for the TestBed window that opens the viewer.
class Opener {
 public:
  Opener();
  ~Opener();
  WindowFlow& Flow() { return *flow_; }
  QWidget& Window() { return window_; }

  // Opens a viewer and waits until it has shown its first page or given up;
  // null when it did not open.
  ViewerWindow* Open(const ViewerRequest& request);
  ViewerWindow* Open(const QString& path);

 private:
  QWidget window_;
  WindowFlow* flow_;
};

// Waits until the viewer has finished what it is doing (calls, messages).
bool WaitIdle(ViewerWindow* viewer);
// Clicks a control of the viewer by label and waits until it is idle again.
void Click(ViewerWindow* viewer, const char* label);
// Closes the viewer and waits until it is gone.
bool CloseViewer(QPointer<ViewerWindow> viewer);

// Sends one wheel event over the page with `delta` units (120 a notch,
// positive away from the user); WaitIdle lets the viewer act on it.
void TurnWheel(ViewerWindow* viewer, int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

QString Zone(ViewerWindow* viewer, int zone);

// A top-level widget of the given object name that is shown, once there is one.
QWidget* WaitForTopLevel(const QString& name);
// Answers the rotate question with the button of that object name
// ("currentPage", "allPages", "cancel").
void AnswerRotateQuestion(const QString& button);
// Accepts the save dialog with `name`, or cancels it when `name` is empty.
void AnswerSaveDialog(const QString& name);

}  // namespace vexbed::test
