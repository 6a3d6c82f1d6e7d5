/*
 * Presses a control of a window and collects the message boxes this brings up. A helper thread
 * sends the click and blocks until it is handled, while the calling thread polls the window's
 * thread for boxes, records each and answers it with OK. An atomic flag cleared by the helper ends
 * the polling, and the boxes come back in the order they were answered.
 */
#include "window_robot.h"

#include <thread>

#include "win32/wide_text.h"

namespace vexbed::driver {

using win32::Utf8;

namespace {

constexpr int kMessageTextId = 0xFFFF;  // the static text of a message box

constexpr DWORD kPollMs = 20;

std::wstring TextOf(HWND window) {
  // One character more than the length leaves room for the terminator; the second resize cuts the
  // string to what was really copied.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

// The box shows CR LF between lines.
std::string Lines(const std::wstring& text) {
  std::string lines = Utf8(text);
  std::string joined;
  for (char c : lines) {
    if (c != '\r') joined += c;
  }
  return joined;
}

// Returning FALSE ends the enumeration at the first match. A class name too long for the buffer
// arrives cut to 15 characters, so it cannot equal the six of "#32770".
BOOL CALLBACK NoteBox(HWND window, LPARAM found) {
  wchar_t name[16] = {};
  GetClassNameW(window, name, 16);
  if (std::wstring(name) != L"#32770" || !IsWindowVisible(window)) return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

}  // namespace

void PrintTo(const SeenBox& box, std::ostream* out) {
  *out << "[" << box.caption << "] \"" << box.text << "\"";
}

HWND OpenBox(DWORD thread) {
  HWND found = nullptr;
  EnumThreadWindows(thread, NoteBox, reinterpret_cast<LPARAM>(&found));
  return found;
}

bool WaitUntil(const std::function<bool()>& ready, DWORD patience_ms) {
  const ULONGLONG end = GetTickCount64() + patience_ms;
  // The condition is tested before the clock, so it runs at least once even with a patience of 0.
  while (!ready()) {
    if (GetTickCount64() > end) return false;
    Sleep(kPollMs);
  }
  return true;
}

DWORD ThreadOf(HWND window) { return GetWindowThreadProcessId(window, nullptr); }

namespace {

std::vector<SeenBox> AnswerBoxesWhile(DWORD thread, const std::atomic_bool& busy, const BoxSeen& heard) {
  std::vector<SeenBox> seen;
  HWND box = nullptr;
  while (WaitUntil([&] { return !busy || (box = OpenBox(thread)) != nullptr; })) {
    // The wait also ends when the press is over, and then box may still hold the handle of one
    // already answered.
    if (!busy) break;
    if (heard) heard(box);
    seen.push_back({Utf8(TextOf(box)), Lines(TextOf(GetDlgItem(box, kMessageTextId)))});
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    // Until the answered box is gone, OpenBox could find it again and record it twice.
    WaitUntil([&] { return !IsWindow(box); });
  }
  return seen;
}

}  // namespace

// The press is the notification a click sends its window, sent from a
// thread of its own, which returns once the window's thread has handled
// it, boxes and all.
std::vector<SeenBox> Press(HWND window, int id, const BoxSeen& seen_box) {
  std::atomic_bool busy = true;
  const HWND control = GetDlgItem(window, id);
  std::thread presser([window, id, control, &busy] {
    SendMessageW(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(control));
    busy = false;
  });
  std::vector<SeenBox> seen = AnswerBoxesWhile(ThreadOf(window), busy, seen_box);
  // The helper writes to busy by reference, so it must end before this frame does.
  presser.join();
  return seen;
}

}  // namespace vexbed::driver
