/*
 * Drives one tracking tooltip by hand: the constructor registers a tool with an empty text, and
 * Show moves that tool to the cursor, changes its text and switches it on or off.
 */
#include "win32/menu_tooltip.h"

#include <commctrl.h>

namespace vexbed::win32 {

namespace {

// Below the cursor, clear of its picture.
constexpr int kBelowCursor = 20;

}  // namespace

MenuItemTooltip::MenuItemTooltip(HWND frame)
    : frame_(frame),
      tooltip_(CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX,
                               0, 0, 0, 0, frame, nullptr, GetModuleHandleW(nullptr), nullptr)) {
  tool_.cbSize = sizeof tool_;
  // A tracking tip appears only on TTM_TRACKACTIVATE, and the absolute flag puts it exactly at the
  // position given.
  tool_.uFlags = TTF_TRACK | TTF_ABSOLUTE;
  tool_.hwnd = frame_;
  tool_.lpszText = const_cast<wchar_t*>(L"");
  SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool_));
}

void MenuItemTooltip::Show(const std::wstring& text) {
  if (text.empty()) {
    SendMessageW(tooltip_, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool_));
    return;
  }
  // Kept in the member because tool_ goes on pointing at the characters after Show returns.
  text_ = text;
  tool_.lpszText = text_.data();
  SendMessageW(tooltip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool_));
  POINT cursor;
  GetCursorPos(&cursor);
  SendMessageW(tooltip_, TTM_TRACKPOSITION, 0, MAKELPARAM(cursor.x, cursor.y + kBelowCursor));
  SendMessageW(tooltip_, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool_));
}

}  // namespace vexbed::win32
