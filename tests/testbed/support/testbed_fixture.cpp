/*
 * Sets up and drives the program's main frame inside a throwaway current folder. A test makes the
 * folder first, then the frame, which reads its INI file there, and then presses buttons and
 * collects the messages. Waits run the event loop up to a shared time limit, and running out of
 * time is reported but does not stop the test by itself.
 */
#include "support/testbed_fixture.h"

#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include "shell/sample_set.h"
#include "shell/window_placement.h"

namespace vexbed::test {

namespace {

constexpr int kCallTimeoutMs = 60000;

}  // namespace

CurrentFolder::CurrentFolder(Samples samples) : previous_(QDir::currentPath()) {
  QDir::setCurrent(dir_.path());
  if (samples == Samples::kFull) MakeSampleSet(dir_.path());
}

// This body runs before dir_ is destroyed, so the process has left the folder by the time it is
// deleted.
CurrentFolder::~CurrentFolder() { QDir::setCurrent(previous_); }

void CurrentFolder::Write(const QString& name, const QByteArray& bytes) const {
  const QString path = File(name);
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  // A short write counts as a failure too, and qFatal ends the whole test program.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
    qFatal("cannot write %s", qPrintable(path));
  }
}

void CurrentFolder::Remove(const QString& name) const {
  const QString path = File(name);
  if (QFileInfo(path).isDir()) {
    QDir(path).removeRecursively();
  } else {
    // The result is ignored, so a name that does not exist passes silently.
    QFile::remove(path);
  }
}

RunningFrame::RunningFrame()
    : ini_(std::make_unique<core::IniFile>(IniFilePath().toStdString())),
      frame_(std::make_unique<MainFrame>(*ini_)) {
  frame_->Start();
  if (!QTest::qWaitForWindowExposed(frame_.get())) qWarning("the frame was not exposed");
}

RunningFrame::~RunningFrame() {
  if (frame_) Close();
}

QList<TestBedWindow*> RunningFrame::TestBeds() const {
  QList<TestBedWindow*> windows;
  for (QMdiSubWindow* child : frame_->Area()->subWindowList(QMdiArea::CreationOrder)) {
    if (auto* testbed = qobject_cast<TestBedWindow*>(child->widget())) windows << testbed;
  }
  return windows;
}

bool RunningFrame::Close() {
  frame_->close();
  const bool closed = QTest::qWaitFor([this] { return !frame_->isVisible(); }, kCallTimeoutMs);
  // The frame was built on a reference to the INI object, so it goes first, even when the wait
  // timed out.
  frame_.reset();
  ini_.reset();
  return closed;
}

QList<Message> Press(TestBedWindow* window, const QString& button) {
  // The log must exist before the click to catch messages shown during it.
  MessageLog log;
  auto* control = window->findChild<QPushButton*>(button);
  if (control == nullptr) qFatal("no button %s", qPrintable(button));
  control->click();
  if (!QTest::qWaitFor([window] { return !window->Flow().Busy(); }, kCallTimeoutMs)) {
    qWarning("%s did not finish", qPrintable(button));
  }
  return log.Messages();
}

QStringList Texts(const QList<Message>& messages) {
  QStringList texts;
  for (const Message& message : messages) texts << message.text;
  return texts;
}

QStringList Expand(QStringList texts, const QString& current) {
  for (QString& text : texts) text.replace(QStringLiteral("{cur}"), current);
  return texts;
}

}  // namespace vexbed::test
