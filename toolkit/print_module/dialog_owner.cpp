/*
 * Turns a native window id into the owner of a print dialog, or refuses it. DialogOwner::For first
 * makes sure that a QApplication lives on the calling thread, creating one if the process has
 * none. It then looks for a widget of this process with that id, and only after that wraps a
 * window the X server knows.
 */
#include "dialog_owner.h"

#include <unistd.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QThread>
#include <cstdlib>
#include <limits>

namespace nvprint {
namespace {

struct XcbConnection {
  // xcb_connect does not return null on failure but a connection in an error state, which still
  // has to be disconnected.
  XcbConnection() : connection(xcb_connect(nullptr, nullptr)) {}
  ~XcbConnection() { xcb_disconnect(connection); }
  bool Usable() const { return xcb_connection_has_error(connection) == 0; }
  xcb_connection_t* connection;
};

bool XServerKnows(xcb_connection_t* connection, intptr_t window_id) {
  // X window ids have 32 bits; without this check 0x100000001 would be cut to 1 and could name
  // another window.
  if (window_id <= 0 || window_id > std::numeric_limits<xcb_window_t>::max()) return false;
  const auto cookie =
      xcb_get_window_attributes(connection, static_cast<xcb_window_t>(window_id));
  xcb_generic_error_t* error = nullptr;
  xcb_get_window_attributes_reply_t* reply =
      xcb_get_window_attributes_reply(connection, cookie, &error);
  const bool known = reply != nullptr;
  std::free(reply);
  std::free(error);
  return known;
}

bool KnownToRunningXServer(intptr_t window_id) {
  const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr && XServerKnows(x11->connection(), window_id);
}

// A QApplication needs argc and argv for its whole life. The dialog of a
// process without one runs on X11, where a foreign owner id means something.
std::unique_ptr<QApplication> ApplicationForThisCall() {
  static int argc = 3;
  static char name[] = "nolvane-print";
  static char platform_option[] = "-platform";
  static char platform[] = "xcb";
  static char* argv[] = {name, platform_option, platform, nullptr};
  return std::make_unique<QApplication>(argc, argv);
}

}  // namespace

std::unique_ptr<DialogOwner> DialogOwner::For(intptr_t window_id) {
  std::unique_ptr<DialogOwner> owner(new DialogOwner);
  if (QCoreApplication::instance() == nullptr) {
    // On Linux only the main thread's id equals the process id.
    if (gettid() != getpid()) return nullptr;
    const XcbConnection display;
    // Checked before the QApplication is built, because Qt ends the process when its platform
    // plugin cannot reach a display.
    if (!display.Usable() || !XServerKnows(display.connection, window_id)) return nullptr;
    owner->own_application_ = ApplicationForThisCall();
  }
  auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (application == nullptr || QThread::currentThread() != application->thread())
    return nullptr;
  owner->widget_ = QWidget::find(static_cast<WId>(window_id));
  if (owner->widget_ != nullptr) return owner;
  if (!KnownToRunningXServer(window_id)) return nullptr;
  owner->foreign_.reset(QWindow::fromWinId(static_cast<WId>(window_id)));
  return owner->foreign_ != nullptr ? std::move(owner) : nullptr;
}

DialogOwner::~DialogOwner() = default;

}  // namespace nvprint
