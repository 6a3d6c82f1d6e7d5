// The viewer's page picture: fitted into the display box ("Fit Page") or
// at its rendered size with scroll bars ("Zoom In"), whose vertical
// position is read and set in the range 0 to 255.
#pragma once

#include <windows.h>

#include "core/geometry.h"
#include "win32/jpeg_picture.h"

namespace vexbed::win32 {

class PageView {
 public:
  // Makes the picture control inside `area`, the viewer's page area.
  explicit PageView(HWND area);

  HWND Handle() const { return view_; }
  Picture& Shown() { return picture_; }

  // Places the control for the mode inside the area's client size.
  void Layout(bool zoomed, core::Size area);
  int VerticalPosition() const;  // 0 to 255
  void SetVerticalPosition(int position);
  int BoxHeight() const { return box_.height; }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  void Paint();
  void Scroll(int bar, WPARAM request);
  void UpdateScrollBars();

  HWND view_ = nullptr;
  Picture picture_;
  bool zoomed_ = false;
  core::Rect box_;
  POINT offset_{};
};

}  // namespace vexbed::win32
