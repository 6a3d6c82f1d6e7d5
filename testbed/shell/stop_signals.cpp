#include "shell/stop_signals.h"

#include <QApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include "viewer/viewer_window.h"

namespace vexbed {

namespace {

// A handler may only write to a pipe; the event loop reads the other end.
int signal_pipe[2] = {-1, -1};

void WriteSignal(int number) {
  const auto byte = static_cast<unsigned char>(number);
  // When the non-blocking pipe is full the byte is dropped instead of stalling the handler.
  [[maybe_unused]] const ssize_t written = ::write(signal_pipe[1], &byte, 1);
}

void Catch(int number, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(number, &action, nullptr);
}

}  // namespace

StopSignals::StopSignals() {
  // On failure notifier_ stays null, no handler is installed, and the destructor has nothing to
  // undo.
  if (::pipe2(signal_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  notifier_ = new QSocketNotifier(signal_pipe[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &StopSignals::OnSignal);
  // Handlers go in last, once the pipe and its reader are ready.
  Catch(SIGTERM, WriteSignal);
  Catch(SIGINT, WriteSignal);
}

StopSignals::~StopSignals() {
  if (notifier_ == nullptr) return;
  // The handlers go before the pipe closes, so none can write to a closed end.
  Catch(SIGTERM, SIG_DFL);
  Catch(SIGINT, SIG_DFL);
  ::close(signal_pipe[0]);
  ::close(signal_pipe[1]);
  signal_pipe[0] = signal_pipe[1] = -1;
}

void StopSignals::OnSignal() {
  unsigned char byte = 0;
  if (::read(signal_pipe[0], &byte, 1) != 1) return;
  if (received_ == 0) received_ = byte;
  // quit() would first ask every window to close and give up when one
  // refuses, as a TestBed window with its viewer open does. So the viewers
  // close first (a find or a print stops at once), then the other windows,
  // and the event loop ends whatever they answered; what is left is
  // destroyed afterwards.
  ViewerWindow::CloseAll();
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible()) window->close();
  }
  QCoreApplication::exit(0);
}

void DestroyRemainingWindows() {
  QList<QPointer<QWidget>> windows;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->parent() == nullptr) windows << window;
  }
  // Deleting one window may delete another it owns.
  for (const QPointer<QWidget>& window : windows) delete window.data();
}

}  // namespace vexbed
