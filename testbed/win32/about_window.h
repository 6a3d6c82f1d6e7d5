// The About window "About...": the maker's picture and credits, and two
// buttons that hand a new mail to the support address and the maker's web
// page to the shell.
#pragma once

#include <windows.h>

#include "win32/window_thread.h"

namespace vexbed::win32 {

// Control ids: the picture and the group, then the credits and the buttons
// in the core's order.
inline constexpr int kAboutPictureId = 1;
inline constexpr int kAboutGroupId = 2;
inline constexpr int kFirstCreditId = 10;
inline constexpr int kFirstAboutButtonId = 20;

// Makes the window on the calling thread in the frame's MDI client.
WindowState OpenAbout(HWND mdi_client);

}  // namespace vexbed::win32
