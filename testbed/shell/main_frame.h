// The main frame: an MDI window with the File, Edit, Window and About menus.
// It opens one TestBed window as soon as it is shown; "Testbed Window" and
// "About" open one more window each time. Every window's placement is kept
// in the INI file.
#pragma once

#include <QMainWindow>

class QMdiArea;
class QMenu;

namespace vexbed {

class AboutWindow;
namespace core {
class IniFile;
enum class MenuCommand;
}
class TestBedWindow;

class MainFrame : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainFrame(core::IniFile& ini);

  // Restores the frame from section "Main", shows it and opens the first
  // TestBed window.
  void Start();

  TestBedWindow* OpenTestBed();
  AboutWindow* OpenAbout();

  QMdiArea* Area() const { return area_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenus();
  // The Window menu's list of open children, after its items.
  void BuildWindowList(QMenu* menu);
  void Run(core::MenuCommand command);
  void RefreshWindowList();
  void ArrangeIcons();
  // Opens the window inside the frame where its INI section puts it.
  template <typename Window>
  Window* AddChild(Window* content);
  void OnChildGone();

  core::IniFile& ini_;
  QMdiArea* area_;
  QMenu* window_menu_ = nullptr;
  QAction* list_start_ = nullptr;  // the separator before the window list
  bool closing_ = false;
};

}  // namespace vexbed
