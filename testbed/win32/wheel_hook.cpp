/*
 * WheelHook sees the messages the thread takes from its queue, adds plain wheel turns over the
 * client window to the thread's record and blanks them, while one posted kWheelEvent tells the
 * window that movement is waiting. InstallWheelHook and RemoveWheelHook work on the calling
 * thread's record alone, so both belong on the thread whose messages are hooked.
 */
#include "win32/wheel_hook.h"

namespace vexbed::win32 {

namespace {

constexpr WPARAM kRemovedFromQueue = PM_REMOVE;

bool OverClient(const Nvvw& wheel, const MSG& message) {
  RECT client;
  if (GetForegroundWindow() != wheel.window_handle || !GetClientRect(wheel.client_handle, &client)) {
    return false;
  }
  // The words are signed, since a monitor left of or above the primary one has negative screen
  // coordinates: 0xFFF6 is -10.
  POINT at{static_cast<short>(LOWORD(message.lParam)), static_cast<short>(HIWORD(message.lParam))};
  MapWindowPoints(nullptr, wheel.client_handle, &at, 1);
  return at.x >= client.left && at.x < client.right && at.y >= client.top && at.y < client.bottom;
}

LRESULT CALLBACK WheelHook(int code, WPARAM wparam, LPARAM lparam) {
  Nvvw& wheel = ThreadWheel();
  auto* message = reinterpret_cast<MSG*>(lparam);
  // A peek that leaves the message queued comes through here too and would count the same turn
  // twice.
  if (code == HC_ACTION && wparam == kRemovedFromQueue && message != nullptr && wheel.state.enabled &&
      message->message == WM_MOUSEWHEEL && (LOWORD(message->wParam) & (MK_SHIFT | MK_CONTROL)) == 0 &&
      OverClient(wheel, *message)) {
    wheel.state.delta += static_cast<short>(HIWORD(message->wParam));
    // Turns of 120, 120 and 120 before the event is handled leave delta at 360 and one event in
    // the queue.
    if (!wheel.state.pending) {
      wheel.state.pending = true;
      PostMessageW(wheel.window_handle, kWheelEvent, 0, 0);
    }
    // A WH_GETMESSAGE hook cannot drop a message, so it is changed into one that windows ignore.
    message->message = WM_NULL;
  }
  return CallNextHookEx(wheel.hook_handle, code, wparam, lparam);
}

}  // namespace

Nvvw& ThreadWheel() {
  thread_local Nvvw wheel;
  return wheel;
}

bool InstallWheelHook(HWND window, HWND client) {
  Nvvw& wheel = ThreadWheel();
  if (wheel.hook_handle != nullptr) return false;
  wheel = Nvvw{};
  wheel.window_handle = window;
  wheel.client_handle = client;
  if (window == nullptr || client == nullptr) return false;
  wheel.hook_handle = SetWindowsHookExA(WH_GETMESSAGE, WheelHook, nullptr, GetCurrentThreadId());
  wheel.state.hooked = wheel.hook_handle != nullptr;
  return wheel.state.hooked;
}

void RemoveWheelHook() {
  Nvvw& wheel = ThreadWheel();
  wheel.state.enabled = false;
  if (wheel.hook_handle != nullptr) UnhookWindowsHookEx(wheel.hook_handle);
  wheel = Nvvw{};
}

}  // namespace vexbed::win32
