// The About window: the maker's picture and credits, and two buttons that
// hand a new e-mail to the support address and the maker's web page to the
// desktop.
#pragma once

#include <QUrl>
#include <QWidget>

namespace vexbed {

// "mailto:" + recipient + "?Subject=" + subject + "&Body=" + body.
QUrl SupportMailRequest();
QUrl MakerWebPage();

class AboutWindow : public QWidget {
  Q_OBJECT

 public:
  explicit AboutWindow(QWidget* parent = nullptr);

  static constexpr int kWidth = 429;
  static constexpr int kHeight = 163;

 signals:
  void CloseAccepted();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
};

}  // namespace vexbed
