// Working the program's windows as a user does: waiting for a window,
// pressing a button, and reading and answering the message boxes its thread
// shows (found among the thread's windows by the dialog class) with their
// one OK button. The tour works the program this way, and so does the test
// driver from outside.
#pragma once

#include <windows.h>

#include <atomic>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace vexbed::win32 {

// How long a window or a message box may take to appear.
inline constexpr DWORD kPatienceMs = 30000;

// Polls `ready` until it holds or the patience runs out.
bool WaitUntil(const std::function<bool()>& ready, DWORD patience_ms = kPatienceMs);

DWORD ThreadOf(HWND window);

struct SeenBox {
  std::string caption;  // UTF-8
  std::string text;     // UTF-8, lines joined by "\n"
  bool operator==(const SeenBox&) const = default;
};

// For the test's failure messages.
void PrintTo(const SeenBox& box, std::ostream* out);

// A window's or control's text, through WM_GETTEXT: GetWindowText does not
// read the controls of another process.
std::wstring TextOf(HWND window);

// The thread's visible top-level window of that class, or nullptr.
HWND ThreadWindow(DWORD thread, const wchar_t* window_class);

// The open message box of the thread, or nullptr.
HWND OpenBox(DWORD thread);

// Reads the open box `box` and answers it with OK; returns once it closed.
SeenBox AnswerBox(HWND box);

// Presses the control `id` of `window` and reads and answers every box its
// thread shows until the press has been handled. Answers them in order.
// `seen`, when given, hears each box before it is answered.
using BoxSeen = std::function<void(HWND box)>;
std::vector<SeenBox> Press(HWND window, int id, const BoxSeen& seen = {});

}  // namespace vexbed::win32
