// The message boxes a window thread of Vexbed shows: found among the
// thread's windows by the dialog class, read (caption and text) and answered
// with their one OK button.
#pragma once

#include <windows.h>

#include <atomic>
#include <ostream>
#include <string>
#include <vector>

namespace vexbed::driver {

struct SeenBox {
  std::string caption;  // UTF-8
  std::string text;     // UTF-8, lines joined by "\n"
  bool operator==(const SeenBox&) const = default;
};

// For the test's failure messages.
void PrintTo(const SeenBox& box, std::ostream* out);

// The open message box of the thread, or nullptr.
HWND OpenBox(DWORD thread);

// Presses the control `id` of `window` and reads and answers every box its
// thread shows until the press has been handled. Answers them in order.
std::vector<SeenBox> Press(HWND window, int id);

// Reads and answers the boxes `thread` shows while `busy` holds.
std::vector<SeenBox> AnswerBoxesWhile(DWORD thread, const std::atomic_bool& busy);

}  // namespace vexbed::driver
