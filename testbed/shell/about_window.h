// The About window: the maker's picture and credits, and two buttons that
// hand a new e-mail to the support address and the maker's web page to the
// desktop.
#pragma once

#include <QUrl>

#include "shell/child_window.h"

namespace vexbed {

// "mailto:" + recipient + "?Subject=" + subject + "&Body=" + body.
QUrl SupportMailRequest();
QUrl MakerWebPage();

class AboutWindow : public ChildWindow {
  Q_OBJECT

 public:
  explicit AboutWindow(QWidget* parent = nullptr);

  static constexpr int kWidth = 429;
  static constexpr int kHeight = 163;

 private:
  void BuildControls();
};

}  // namespace vexbed
