// What the frame's child windows (TestBed, About) share: an MDI child made
// on its own thread, owning its state through the window's lifetime, with a
// background colour, the window font on every control and the end of its
// thread's loop when it is destroyed.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "core/geometry.h"

namespace vexbed::win32 {

// Sent by the frame to each child when it closes: the child saves its
// section and lets go of what it holds open (a viewer and its previews);
// the program then ends with its windows.
inline constexpr UINT kFrameClosing = WM_APP + 11;

struct ChildLook {
  const char* section;  // of the INI file
  std::wstring caption;
  int width_units;
  int height_units;
  bool resizable;  // and then kept no smaller than its designed size
  COLORREF background;
  HICON icon;
};

class ChildWindow {
 public:
  virtual ~ChildWindow();
  ChildWindow(const ChildWindow&) = delete;
  ChildWindow& operator=(const ChildWindow&) = delete;

  // Registers the class every child window is made of; once, at start-up.
  static void RegisterClasses();

  // Makes the window on the calling thread as a child of the MDI client;
  // answers `window` once the window shows it, or nothing.
  static std::shared_ptr<ChildWindow> Open(HWND mdi_client, std::shared_ptr<ChildWindow> window);

  HWND Handle() const { return window_; }

 protected:
  explicit ChildWindow(ChildLook look) : look_(look) {}

  // The window exists; make its controls.
  virtual void Build() = 0;
  // A control's WM_COMMAND; true when handled.
  virtual bool Command(int id, int code, HWND control) = 0;
  // The client area's new size, in pixels.
  virtual void Resized(int, int) {}
  // The window is about to close; its section has been saved.
  virtual void Closing() {}
  // Any other message; true with `result` set when handled.
  virtual bool Other(UINT, WPARAM, LPARAM, LRESULT&) { return false; }

  // While one lives, a close request only saves the window's section and
  // asks it to close (Closing); the window goes once the last one ends.
  class Busy {
   public:
    explicit Busy(ChildWindow& window) : window_(window) { ++window_.busy_; }
    ~Busy();
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

   private:
    ChildWindow& window_;
  };

  // A control made at its place in window units, with the window font.
  HWND AddControl(const wchar_t* window_class, const std::wstring& text, DWORD style, int id,
                  const core::Rect& units, HFONT font = nullptr);

  const ChildLook& Look() const { return look_; }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);
  void Destroy();

  ChildLook look_;
  HWND window_ = nullptr;
  HBRUSH background_ = nullptr;
  int busy_ = 0;
  bool close_pending_ = false;
};

}  // namespace vexbed::win32
