/*
 * Runs a modal list of bookmarks in a message loop of its own. ChooseBookmark keeps a Choice on
 * its stack and passes it to the window; Procedure finds it again through the window's user data,
 * Build fills the list from it and Pick writes the chosen page. A pick or a close request only
 * clears open: the loop sees that, and ChooseBookmark then destroys the window and answers the
 * page.
 */
#include "win32/bookmark_window.h"

#include "core/viewer_layout.h"
#include "win32/message_box.h"
#include "win32/window_class.h"
#include "win32/wide_text.h"
#include "win32/window_font.h"

namespace vexbed::win32 {

namespace {

// The vector belongs to ChooseBookmark's caller and is only borrowed; page stays 0 until Pick
// finds a row.
struct Choice {
  const std::vector<core::BookmarkEntry>* bookmarks;
  HWND list = nullptr;
  int page = 0;
  bool open = true;
};

HWND Add(HWND window, const wchar_t* window_class, const std::wstring& text, DWORD style, int id,
         const core::Rect& units) {
  const RECT place = PixelRect(units);
  const HWND control = CreateWindowExW(0, window_class, text.c_str(), WS_CHILD | WS_VISIBLE | style, place.left,
                                       place.top, place.right - place.left, place.bottom - place.top, window,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                       GetModuleHandleW(nullptr), nullptr);
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(WindowFont()), FALSE);
  return control;
}

void Build(HWND window, Choice& choice) {
  // There is no LBS_SORT, so row n stays entry n, as Pick assumes; LBS_NOTIFY is what makes the
  // list report double clicks.
  choice.list = Add(window, L"LISTBOX", L"", WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY,
                    kBookmarkListId, core::kBookmarkListUnits);
  const int indent = PixelsAcross(core::kBookmarkIndentUnits);
  for (const core::BookmarkEntry& entry : *choice.bookmarks) {
    SendMessageW(choice.list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(entry.label).c_str()));
  }
  SendMessageW(choice.list, LB_SETCURSEL, 0, 0);
  SendMessageW(choice.list, LB_SETHORIZONTALEXTENT, indent, 0);
  Add(window, L"BUTTON", Wide(core::kBookmarkGoText), BS_DEFPUSHBUTTON | WS_TABSTOP, kBookmarkGoId,
      core::kBookmarkGoUnits);
  Add(window, L"BUTTON", Wide(core::kBookmarkCloseText), BS_PUSHBUTTON | WS_TABSTOP, kBookmarkCloseId,
      core::kBookmarkCloseUnits);
}

// LB_ERR, as in an empty list, leaves the choice untouched; row 2 takes the page of the third
// bookmark.
void Pick(Choice& choice) {
  const LRESULT row = SendMessageW(choice.list, LB_GETCURSEL, 0, 0);
  if (row == LB_ERR || row >= static_cast<LRESULT>(choice.bookmarks->size())) return;
  choice.page = (*choice.bookmarks)[static_cast<std::size_t>(row)].page;
  choice.open = false;
}

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  // The pointer is stored here because Build needs it at WM_CREATE; an earlier message finds null
  // and goes to DefWindowProcW, since only the cases below use it.
  if (message == WM_NCCREATE) {
    SetWindowLongPtrW(window, GWLP_USERDATA,
                      reinterpret_cast<LONG_PTR>(reinterpret_cast<const CREATESTRUCTW*>(lparam)->lpCreateParams));
  }
  auto* choice = reinterpret_cast<Choice*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  switch (message) {
    case WM_CREATE: Build(window, *choice); return 0;
    case WM_COMMAND:
      if (LOWORD(wparam) == kBookmarkGoId || (LOWORD(wparam) == kBookmarkListId && HIWORD(wparam) == LBN_DBLCLK)) {
        Pick(*choice);
      }
      if (LOWORD(wparam) == kBookmarkCloseId || LOWORD(wparam) == IDCANCEL) choice->open = false;
      return 0;
    case WM_CLOSE: choice->open = false; return 0;
    // Also when the viewer that owns it goes first: its loop ends with it.
    case WM_DESTROY: choice->open = false; return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace

int ChooseBookmark(HWND viewer, const std::vector<core::BookmarkEntry>& bookmarks) {
  RegisterWindowClassOnce(kBookmarkClass, Procedure, COLOR_BTNFACE);
  Choice choice{&bookmarks};
  const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  RECT outer = PixelRect(0, 0, core::kBookmarkWindowSize.width, core::kBookmarkWindowSize.height);
  AdjustWindowRectEx(&outer, style, FALSE, WS_EX_DLGMODALFRAME);
  const WindowBlock block(viewer);
  const HWND window = CreateWindowExW(WS_EX_DLGMODALFRAME, kBookmarkClass, Wide(core::kBookmarkWindowCaption).c_str(),
                                      style, CW_USEDEFAULT, CW_USEDEFAULT, outer.right - outer.left,
                                      outer.bottom - outer.top, viewer, nullptr, GetModuleHandleW(nullptr), &choice);
  if (window == nullptr) return 0;
  ShowWindow(window, SW_SHOWNORMAL);
  MSG message;
  // open is tested first, so that the loop ends right after the message that cleared it instead of
  // waiting for another.
  while (choice.open && GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (IsDialogMessageW(window, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  // Still open after WM_QUIT: this loop took the message, so it is posted again with its exit code
  // for the thread's outer loop.
  if (choice.open) PostQuitMessage(static_cast<int>(message.wParam));
  // An owned window goes with its owner, so it may be gone already. DestroyWindow sends
  // WM_DESTROY, which still writes to choice.
  if (IsWindow(window)) DestroyWindow(window);
  return choice.page;
}

}  // namespace vexbed::win32
