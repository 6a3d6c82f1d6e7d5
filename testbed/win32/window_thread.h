// Every TestBed and About window lives on a thread of its own: the thread
// creates the window as an MDI child of the frame and runs the window's own
// message loop until the window is gone.
#pragma once

#include <windows.h>

#include <functional>

namespace vexbed::win32 {

// The stack the frame's menu gives a new window's thread, in bytes; the
// first TestBed gets the default.
inline constexpr unsigned kMenuWindowStack = 25000;
inline constexpr unsigned kDefaultStack = 0;

// Starts `open` on a new thread; `open` creates the window (through
// CreateMDIWindowW) and returns it, or nullptr. The thread then pumps its
// messages until the window has been destroyed. Answers the thread's id, 0
// when it could not start.
DWORD StartWindowThread(unsigned stack_bytes, std::function<HWND()> open);

// Ends the calling window thread's loop: call when its window is destroyed.
void EndWindowThread();

}  // namespace vexbed::win32
