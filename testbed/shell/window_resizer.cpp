/*
 * Keeps registered controls in step with a window's size by watching its resize events. Each pass
 * starts from the geometry recorded at registration, so repeated resizing adds up no rounding or
 * drift.
 */
#include "shell/window_resizer.h"

#include <QEvent>
#include <QWidget>

namespace vexbed {

WindowResizer::WindowResizer(QWidget* window) : QObject(window), window_(window), designed_(window->size()) {
  window->installEventFilter(this);
}

void WindowResizer::Register(QWidget* control, Follow follow) {
  controls_.push_back({control, follow, control->geometry()});
  Apply();
}

// Only observes: the base class returns false, so the window still handles the event itself.
bool WindowResizer::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_ && event->type() == QEvent::Resize) Apply();
  return QObject::eventFilter(watched, event);
}

void WindowResizer::Apply() {
  // The window never shrinks below its designed size, so growth is never
  // negative.
  const QSize size = window_->size().expandedTo(designed_);
  // A window designed at 400 x 300 and now 450 x 320 has growth (50, 20): a kGrow control of 100 x
  // 80 becomes 150 x 100, and a kMoveCorner control at (300, 260) moves to (350, 280).
  const QPoint growth(size.width() - designed_.width(), size.height() - designed_.height());
  for (const Registered& item : controls_) {
    QRect place = item.designed;
    if (item.follow == Follow::kGrow) {
      place.setSize(place.size() + QSize(growth.x(), growth.y()));
    } else {
      place.translate(growth);
    }
    item.control->setGeometry(place);
  }
}

}  // namespace vexbed
