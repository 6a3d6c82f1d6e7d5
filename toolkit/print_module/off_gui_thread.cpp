#include "off_gui_thread.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMetaObject>
#include <QPointer>
#include <thread>

namespace nvprint {
namespace {

bool IsUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
      return true;
    default:
      return false;
  }
}

// Escape comes first as a shortcut override, then as the key itself.
bool IsEscape(const QEvent* event) {
  return (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) &&
         static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Escape;
}

// Watches the owner window's events for as long as the job runs.
class OwnerWatch : public QObject {
 public:
  OwnerWatch(QWidget* owner, std::atomic<bool>& stopped)
      : window_(owner != nullptr ? owner->window() : nullptr), stopped_(stopped) {
    if (window_) qApp->installEventFilter(this);
  }
  ~OwnerWatch() override {
    if (window_ && close_wanted_)
      QMetaObject::invokeMethod(window_.data(), &QWidget::close, Qt::QueuedConnection);
  }
  OwnerWatch(const OwnerWatch&) = delete;
  OwnerWatch& operator=(const OwnerWatch&) = delete;

  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (window_ == nullptr || widget == nullptr || widget->window() != window_) return false;
    if (event->type() == QEvent::Close && widget == window_) {
      stopped_ = true;
      close_wanted_ = true;
      event->ignore();
      return true;
    }
    if (IsEscape(event)) {
      stopped_ = true;
      // Taken here, so that no shortcut of the window acts on it.
      event->accept();
      return true;
    }
    return IsUserInput(event->type());
  }

 private:
  QPointer<QWidget> window_;
  std::atomic<bool>& stopped_;
  bool close_wanted_ = false;
};

}  // namespace

int32_t RunOffGuiThread(QWidget* owner, std::atomic<bool>& stopped, NvPrintWork work,
                        void* context) {
  QEventLoop loop;
  std::atomic<bool> finished = false;
  int32_t result = 0;
  const OwnerWatch watch(owner, stopped);
  // The quit is queued, so it also ends a loop that starts after the work.
  std::thread worker([&] {
    result = work(context);
    finished = true;
    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
  });
  loop.exec();
  // The application quits all its loops: the job stops at its next step.
  if (!finished) stopped = true;
  worker.join();
  return result;
}

}  // namespace nvprint
