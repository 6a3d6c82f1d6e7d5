// The TestBed window "Vexbed for Clarion Testbed Window": a tab control
// with five tabs of buttons, each calling its export on the window's own
// thread and showing the outcome in message boxes.
#pragma once

#include <windows.h>

#include "win32/window_thread.h"

namespace vexbed::win32 {

inline constexpr wchar_t kTestBedCaption[] = L"Vexbed for Clarion Testbed Window";

// Makes the window on the calling thread in the frame's MDI client.
WindowState OpenTestBed(HWND mdi_client);

}  // namespace vexbed::win32
