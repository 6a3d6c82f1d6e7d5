#include "shell/child_window.h"

#include <QWidget>

namespace vexbed {

void CloseChildWindow(QWidget* content) {
  if (content->parentWidget() != nullptr) {
    content->parentWidget()->close();
  } else {
    content->close();
  }
}

}  // namespace vexbed
