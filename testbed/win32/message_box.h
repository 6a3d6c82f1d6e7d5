// The test bed's messages on Win32: modal boxes with one OK button and no
// icon, shown one after the other. While they are open only their own
// window is disabled; the frame and the other windows go on working.
#pragma once

#include <windows.h>

#include "core/message.h"

namespace vexbed::win32 {

void ShowMessages(HWND window, const core::Messages& messages);
void ShowMessage(HWND window, const core::Message& message);

// Keeps `window` disabled for its lifetime, for work that spans a box,
// a dialog or another window; gives the focus back afterwards.
class WindowBlock {
 public:
  explicit WindowBlock(HWND window);
  ~WindowBlock();
  WindowBlock(const WindowBlock&) = delete;
  WindowBlock& operator=(const WindowBlock&) = delete;

 private:
  HWND window_;
  HWND focus_;
  bool was_enabled_;
};

}  // namespace vexbed::win32
