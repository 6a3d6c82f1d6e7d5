// The About window: the maker's picture and credits, and two buttons that
// hand a new e-mail to the support address and the maker's web page to the
// desktop.
#pragma once

#include <QUrl>

#include "core/shell_layout.h"
#include "shell/child_window.h"

namespace vexbed {

// The core's two requests as URLs.
QUrl SupportMailRequest();
QUrl MakerWebPage();

class AboutWindow : public ChildWindow {
  Q_OBJECT

 public:
  explicit AboutWindow(QWidget* parent = nullptr);

 private:
  void BuildControls();
  void Run(core::AboutCommand command);
};

}  // namespace vexbed
