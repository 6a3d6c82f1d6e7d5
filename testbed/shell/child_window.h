// What the windows inside the frame (TestBed and About) share: their look
// (caption, icon, font, background, designed size in window units as the
// smallest size), closing through their MDI frame, and telling the frame
// when they have closed so it can save their INI section.
#pragma once

#include <QColor>
#include <QIcon>
#include <QWidget>

namespace vexbed {

struct ChildLook {
  const char* procedure;  // the INI section and object name
  QString caption;
  QIcon icon;
  QColor background;
  int width, height;  // designed size in window units
};

class ChildWindow : public QWidget {
  Q_OBJECT

 public:
  explicit ChildWindow(const ChildLook& look, QWidget* parent = nullptr);

  // Closes the window's MDI frame, which asks the window first.
  void CloseWindow();

 signals:
  // The window accepted its close; its placement can be saved.
  void CloseAccepted();

 protected:
  // True while the window must stay open; it closes when this ends.
  virtual bool DeferClose() { return false; }
  void closeEvent(QCloseEvent* event) override;
};

}  // namespace vexbed
