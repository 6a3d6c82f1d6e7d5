// The viewer's mouse wheel: a message hook on the viewer's thread takes
// every WM_MOUSEWHEEL over the page area without Shift or Ctrl out of the
// queue, collects its movement in the thread's NVVW record and posts one
// wheel event (user event 3185) at a time to the viewer window, whose loop
// then runs the step.
#pragma once

#include <windows.h>

#include "core/wheel_step.h"

namespace vexbed::win32 {

inline constexpr UINT kWheelEvent = 3185;

// The per-thread wheel record; one for every thread, shared by the viewers
// it runs.
struct Nvvw {
  HHOOK hook_handle = nullptr;
  HWND window_handle = nullptr;
  HWND client_handle = nullptr;
  core::WheelState state;
};

Nvvw& ThreadWheel();

// Installs the hook for `window` and its page area `client`, unless the
// thread has one already or either handle is missing. True when installed.
bool InstallWheelHook(HWND window, HWND client);
// Removes the hook and clears the record.
void RemoveWheelHook();

}  // namespace vexbed::win32
