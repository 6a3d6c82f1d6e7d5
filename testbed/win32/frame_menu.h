// The frame's menu bar made from the core's menus: File, Edit, Window and
// About, with the items' pictures, and the tooltip of each item.
#pragma once

#include <windows.h>

#include <string>

namespace vexbed::win32 {

struct FrameMenu {
  HMENU bar;
  HMENU window_menu;  // the MDI client lists the open children at its end
};

FrameMenu MakeFrameMenu();

// The tooltip of a menu command id; empty when it has none.
std::wstring MenuTooltip(unsigned command);

}  // namespace vexbed::win32
