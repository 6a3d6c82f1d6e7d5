/*
 * Finds a thread's visible windows by class, reads their text through messages and answers message
 * boxes with OK. Press sends its click from a helper thread, because the send blocks while boxes
 * are open, and the calling thread meanwhile polls for them in AnswerBoxesWhile until busy turns
 * false. Press must not run on the window's own thread, which would sleep in the poll and never
 * take the click.
 */
#include "win32/window_robot.h"

#include <thread>

#include "win32/wide_text.h"

namespace vexbed::win32 {

namespace {

constexpr int kMessageTextId = 0xFFFF;  // the static text of a message box

constexpr DWORD kPollMs = 20;

// The box shows CR LF between lines.
std::string Lines(const std::wstring& text) {
  std::string lines = Utf8(text);
  std::string joined;
  for (char c : lines) {
    if (c != '\r') joined += c;
  }
  return joined;
}

constexpr wchar_t kDialogClass[] = L"#32770";
constexpr int kClassNameUnits = 64;

struct ClassSearch {
  const wchar_t* window_class;
  HWND found;
};

BOOL CALLBACK NoteWindow(HWND window, LPARAM argument) {
  auto* search = reinterpret_cast<ClassSearch*>(argument);
  wchar_t name[kClassNameUnits] = {};
  GetClassNameW(window, name, kClassNameUnits);
  // TRUE goes on to the next window; the first visible match ends the search.
  if (std::wstring(name) != search->window_class || !IsWindowVisible(window)) return TRUE;
  search->found = window;
  return FALSE;
}

}  // namespace

std::wstring TextOf(HWND window) {
  // The reported length leaves out the final null but WM_GETTEXT's size includes it, hence the
  // extra unit; the count actually copied then sets the length.
  std::wstring text(static_cast<std::size_t>(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(
      SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
  return text;
}

void PrintTo(const SeenBox& box, std::ostream* out) {
  *out << "[" << box.caption << "] \"" << box.text << "\"";
}

HWND ThreadWindow(DWORD thread, const wchar_t* window_class) {
  ClassSearch search{window_class, nullptr};
  EnumThreadWindows(thread, NoteWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND OpenBox(DWORD thread) { return ThreadWindow(thread, kDialogClass); }

bool WaitUntil(const std::function<bool()>& ready, DWORD patience_ms) {
  const ULONGLONG end = GetTickCount64() + patience_ms;
  while (!ready()) {
    // The condition is asked before the clock, so it is tried once even with no patience at all.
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
  // The wait ends when the press is over, a box shows or patience runs out, and the last of these
  // ends the collecting too.
  while (WaitUntil([&] { return !busy || (box = OpenBox(thread)) != nullptr; })) {
    // When busy is false the search was skipped, and box may still hold the one answered before.
    if (!busy) break;
    if (heard) heard(box);
    seen.push_back(AnswerBox(box));
  }
  return seen;
}

}  // namespace

SeenBox AnswerBox(HWND box) {
  // Both texts are read first, since the box and its controls are gone after OK.
  const SeenBox seen{Utf8(TextOf(box)), Lines(TextOf(GetDlgItem(box, kMessageTextId)))};
  PostMessageW(box, WM_COMMAND, IDOK, 0);
  // Waiting for the box to go keeps the next search from finding it again.
  WaitUntil([box] { return !IsWindow(box); });
  return seen;
}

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
  // The helper writes busy by reference, so it must finish before this function returns.
  presser.join();
  return seen;
}

}  // namespace vexbed::win32
