// Every TestBed and About window lives on a thread of its own: the thread
// creates the window as an MDI child of the frame and runs the window's own
// message loop until the window is gone.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>

namespace vexbed::win32 {

// The stack the frame's menu gives a new window's thread, in bytes; the
// first TestBed gets the default.
inline constexpr unsigned kMenuWindowStack = 25000;
inline constexpr unsigned kDefaultStack = 0;

// What `open` makes: the window's own state, kept until the thread ends,
// so that nothing the window's messages reach is freed before its loop is
// over; empty when the window could not be made.
using WindowState = std::shared_ptr<void>;

// Starts `open` on a new thread; `open` creates the window (through
// CreateMDIWindowW). The thread then pumps its messages until the window
// has been destroyed. False when the thread could not start.
bool StartWindowThread(unsigned stack_bytes, std::function<WindowState()> open);

// Ends the calling window thread's loop: call when its window is destroyed.
void EndWindowThread();

}  // namespace vexbed::win32
