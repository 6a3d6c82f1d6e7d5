// A tooltip beside the menu item the user has selected, as the frame's menu
// shows one per item.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <string>

namespace vexbed::win32 {

class MenuItemTooltip {
 public:
  explicit MenuItemTooltip(HWND frame);
  // Shows `text` below the cursor, or hides the tooltip when it is empty.
  void Show(const std::wstring& text);

 private:
  HWND frame_;
  HWND tooltip_;
  TOOLINFOW tool_{};
  std::wstring text_;
};

}  // namespace vexbed::win32
