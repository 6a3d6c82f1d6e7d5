/*
 * Applies a given look to a window and controls its closing: CloseWindow closes the parent if
 * there is one, and closeEvent lets DeferClose refuse before the close is announced.
 */
#include "shell/child_window.h"

#include <QCloseEvent>

#include "common/window_units.h"

namespace vexbed {

ChildWindow::ChildWindow(const ChildLook& look, QWidget* parent) : QWidget(parent) {
  setObjectName(QLatin1String(look.procedure));
  setWindowTitle(look.caption);
  setWindowIcon(look.icon);
  setFont(WindowFont());
  setAutoFillBackground(true);
  QPalette background = palette();
  background.setColor(QPalette::Window, look.background);
  setPalette(background);
  // The font must be set before this, since the units are measured from it.
  setMinimumSize(WindowUnits(font()).Pixels(look.width, look.height));
  resize(minimumSize());
}

void ChildWindow::CloseWindow() {
  if (parentWidget() != nullptr) {
    parentWidget()->close();
  } else {
    close();
  }
}

void ChildWindow::closeEvent(QCloseEvent* event) {
  // A refused close emits no signal, so nothing is saved for a window that stays open.
  if (DeferClose()) {
    event->ignore();
    return;
  }
  emit CloseAccepted();
  event->accept();
}

}  // namespace vexbed
