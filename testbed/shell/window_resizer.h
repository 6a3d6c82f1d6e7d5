// The window resizer: as a window grows beyond its designed size, each
// registered control follows the window's right and bottom edges by its
// rule; every other control keeps its designed place and size. Controls on
// a tab follow their tab page, which the tab control lays out.
#pragma once

#include <QObject>
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

namespace vexbed {

enum class Follow {
  kGrow,        // grows with the window, keeping its distances to the edges
  kMoveCorner,  // keeps its size and its distances to the right and bottom
};

class WindowResizer : public QObject {
 public:
  // `window` has its designed size now.
  explicit WindowResizer(QWidget* window);

  // `control` has its designed geometry now.
  void Register(QWidget* control, Follow follow);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Registered {
    QWidget* control;
    Follow follow;
    QRect designed;
  };

  void Apply();

  QWidget* window_;
  QSize designed_;
  std::vector<Registered> controls_;
};

}  // namespace vexbed
