/*
 * Finds the page of a print dialog that holds the range fields, notes which choices are enabled,
 * fills in the range and posts the chosen button. DialogAnswerer does this from a CBT hook on its
 * own thread, whenever a window there is activated, and keeps what it saw; AnswerPrintDialog can
 * also be called directly with a window handle.
 */
#include "dialog_answerer.h"

#include <dlgs.h>

#include <stdexcept>

namespace nvwin {
namespace {

// The hook procedure is static and gets no user pointer, so it finds its object here. The hook
// covers one thread only, hence one pointer per thread.
thread_local DialogAnswerer* current_answerer = nullptr;

BOOL CALLBACK FindFromField(HWND child, LPARAM found) {
  if (GetDlgCtrlID(child) != edt1) return TRUE;
  *reinterpret_cast<HWND*>(found) = GetParent(child);
  return FALSE;
}

// The window holding the From field: the dialog itself in Wine's one-page
// dialog, the General page of the property sheet on Windows.
HWND PageWithRangeFields(HWND window) {
  // GetDlgItem looks at direct children only; EnumChildWindows goes on into nested windows, where
  // a property sheet keeps its page's controls.
  if (GetDlgItem(window, edt1) != nullptr) return window;
  HWND found = nullptr;
  EnumChildWindows(window, &FindFromField, reinterpret_cast<LPARAM>(&found));
  return found;
}

// A control that does not exist counts as disabled.
bool Enabled(HWND page, int id) {
  const HWND control = GetDlgItem(page, id);
  return control != nullptr && IsWindowEnabled(control);
}

}  // namespace

DialogAnswerer::DialogAnswerer(DialogAnswer answer) : answer_(std::move(answer)) {
  hook_ = SetWindowsHookExW(WH_CBT, &DialogAnswerer::OnCbt, nullptr, GetCurrentThreadId());
  if (hook_ == nullptr) throw std::runtime_error("no CBT hook");
  current_answerer = this;
}

DialogAnswerer::~DialogAnswerer() {
  current_answerer = nullptr;
  UnhookWindowsHookEx(hook_);
}

LRESULT CALLBACK DialogAnswerer::OnCbt(int code, WPARAM wparam, LPARAM lparam) {
  if (code == HCBT_ACTIVATE && current_answerer != nullptr)
    current_answerer->Answer(reinterpret_cast<HWND>(wparam));
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

std::optional<SeenDialog> AnswerPrintDialog(HWND window, const DialogAnswer& answer) {
  const HWND page = PageWithRangeFields(window);
  if (page == nullptr) return std::nullopt;
  SeenDialog seen;
  seen.owner = GetWindow(window, GW_OWNER);
  seen.pages_enabled = Enabled(page, rad3);
  seen.selection_enabled = Enabled(page, rad2);
  seen.print_to_file_enabled = Enabled(page, chx1);
  if (answer.from != 0) {
    CheckRadioButton(page, rad1, rad3, rad3);
    SetDlgItemInt(page, edt1, static_cast<UINT>(answer.from), FALSE);
    SetDlgItemInt(page, edt2, static_cast<UINT>(answer.to), FALSE);
  }
  // The probe runs before the button is posted, so the dialog is still open and its range already
  // filled in.
  if (answer.while_open) answer.while_open();
  // Pressing the button: its command, queued for the dialog's own loop.
  const int button = answer.print ? IDOK : IDCANCEL;
  PostMessageW(window, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(window, button)));
  return seen;
}

void DialogAnswerer::Answer(HWND window) {
  // A dialog can be activated more than once, for instance when the focus returns to it; it is
  // answered and counted once.
  if (window == answered_) return;
  const std::optional<SeenDialog> seen = AnswerPrintDialog(window, answer_);
  // A window without the From field is not marked as answered, so a later activation looks at it
  // again.
  if (!seen) return;
  answered_ = window;
  ++dialogs_seen_;
  seen_ = *seen;
}

}  // namespace nvwin
