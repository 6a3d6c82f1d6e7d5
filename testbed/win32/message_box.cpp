#include "win32/message_box.h"

#include "win32/wide_text.h"

namespace vexbed::win32 {

WindowBlock::WindowBlock(HWND window)
    : window_(window), focus_(GetFocus()), was_enabled_(EnableWindow(window, FALSE) == 0) {}

WindowBlock::~WindowBlock() {
  if (!was_enabled_) return;
  EnableWindow(window_, TRUE);
  if (focus_ != nullptr && IsWindow(focus_)) SetFocus(focus_);
}

// The box belongs to the window's thread but to no window: with an owner
// the system would disable the frame, and with it every other window.
void ShowMessage(HWND window, const core::Message& message) {
  const WindowBlock block(window);
  MessageBoxW(nullptr, Wide(core::DisplayText(message.text)).c_str(), Wide(message.caption).c_str(),
              MB_OK | MB_TASKMODAL | MB_SETFOREGROUND);
}

void ShowMessages(HWND window, const core::Messages& messages) {
  for (const core::Message& message : messages) ShowMessage(window, message);
}

}  // namespace vexbed::win32
