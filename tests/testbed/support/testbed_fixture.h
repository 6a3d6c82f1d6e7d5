// What the GUI tests of the test bed share: a fresh current folder with the
// sample set, the program's frame on it, and waiting for a window to finish
// a button.
#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "core/ini_file.h"
#include "shell/main_frame.h"
#include "shell/message_log.h"
#include "shell/testbed_window.h"

namespace vexbed::test {

// A temporary folder that is the current folder for the fixture's life.
class CurrentFolder {
 public:
  enum class Samples { kNone, kFull };
  explicit CurrentFolder(Samples samples = Samples::kFull);
  ~CurrentFolder();

  QString Path() const { return dir_.path(); }
  QString File(const QString& name) const { return dir_.filePath(name); }
  // Writes bytes into a file of the folder, making its parent folders.
  void Write(const QString& name, const QByteArray& bytes) const;
  void Remove(const QString& name) const;

 private:
  QTemporaryDir dir_;
  QString previous_;
};

// The program's frame on the INI file of the current folder.
class RunningFrame {
 public:
  RunningFrame();
  ~RunningFrame();

  MainFrame& Frame() { return *frame_; }
  // The TestBed windows in the order they were opened.
  QList<TestBedWindow*> TestBeds() const;
  TestBedWindow* FirstTestBed() const { return TestBeds().value(0); }
  // Closes the frame and waits until it is gone.
  bool Close();

 private:
  std::unique_ptr<core::IniFile> ini_;
  std::unique_ptr<MainFrame> frame_;
};

// Presses a button of the window, waits until the window accepts input
// again, and returns the messages it showed (answered on the way).
QList<Message> Press(TestBedWindow* window, const QString& button);

// Texts of the messages; "{cur}" in expectations stands for the folder.
QStringList Texts(const QList<Message>& messages);
QStringList Expand(QStringList texts, const QString& current);

}  // namespace vexbed::test
