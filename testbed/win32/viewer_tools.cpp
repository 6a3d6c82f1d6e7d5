// The viewer's tools beyond showing pages: go to an entered page, find,
// the bookmark window, Rotate 180 with its save dialog, print and the
// wheel's step.
#include <windows.h>

#include <commctrl.h>
#include <commdlg.h>

#include <optional>

#include "core/page_geometry.h"
#include "core/rotate_name.h"
#include "core/viewer_rules.h"
#include "core/wheel_step.h"
#include "nolvane.h"
#include "win32/bookmark_window.h"
#include "win32/message_box.h"
#include "win32/viewer.h"
#include "win32/viewer_window.h"
#include "win32/wheel_hook.h"
#include "win32/wide_text.h"

namespace vexbed::win32 {

namespace {

// Only the two page buttons give a choice. Cancel, or a dialog that could not be shown, gives
// none. The wide strings must live until TaskDialogIndirect returns, as config and buttons hold
// only pointers into them.
std::optional<core::RotateChoice> AskRotateChoice(HWND owner) {
  const std::wstring caption = Wide(core::kRotateCaption);
  const std::wstring question = Wide(core::kRotateQuestion);
  const std::wstring current = Wide(core::kRotateCurrentPage);
  const std::wstring all = Wide(core::kRotateAllPages);
  const std::wstring cancel = Wide(core::kRotateCancel);
  const TASKDIALOG_BUTTON buttons[] = {{kCurrentPageButton, current.c_str()},
                                       {kAllPagesButton, all.c_str()},
                                       {kCancelButton, cancel.c_str()}};
  TASKDIALOGCONFIG config{};
  config.cbSize = sizeof config;
  config.hwndParent = owner;
  config.pszWindowTitle = caption.c_str();
  config.pszMainIcon = TD_WARNING_ICON;
  config.pszContent = question.c_str();
  config.cButtons = 3;
  config.pButtons = buttons;
  config.nDefaultButton = kCurrentPageButton;
  int pressed = 0;
  if (FAILED(TaskDialogIndirect(&config, &pressed, nullptr, nullptr))) return std::nullopt;
  if (pressed == kCurrentPageButton) return core::RotateChoice::kCurrentPage;
  if (pressed == kAllPagesButton) return core::RotateChoice::kAllPages;
  return std::nullopt;
}

// The chosen name in long form; none when the dialog was cancelled. The
// process's current folder stays as it was.
std::optional<std::u16string> AskSaveName(HWND owner) {
  // One buffer serves both ways: it goes in with the proposed name, padded with zeros, and comes
  // back with the chosen path. nMaxFile counts characters, not bytes.
  std::wstring name = Wide(core::kRotateSaveName);
  name.resize(core::kSaveNameBytes, L'\0');
  const std::wstring title = Wide(core::kRotateSaveTitle);
  std::wstring filter = Wide(core::kRotateSaveFilter);
  // The dialog wants zero-ended pairs and one more zero to close the list: shown text, zero,
  // *.pdf, zero, zero.
  filter.append(1, L'\0').append(L"*.pdf").append(2, L'\0');
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = filter.c_str();
  dialog.lpstrFile = name.data();
  dialog.nMaxFile = static_cast<DWORD>(name.size());
  dialog.lpstrTitle = title.c_str();
  dialog.Flags = OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_EXPLORER;
  if (!GetSaveFileNameW(&dialog)) return std::nullopt;
  name.resize(name.find(L'\0'));
  return std::u16string(name.begin(), name.end());
}

}  // namespace

// The entry is rewritten from current_page_, not from the number typed, so it tells the page on
// screen: with page 3 shown and 7 entered, a failed render puts 3 back.
void Viewer::GoToEntered() {
  const std::optional<int> page = core::EnteredPage(EntryText("?JUMPPAGE"), start_.page_count);
  if (!page) {
    ShowMessage(window_, core::PageOutsideDocument(start_.page_count));
    SetFocus(ToolWindow("?JUMPPAGE"));
    return;
  }
  GoToPage(*page);
  SetEntryText("?JUMPPAGE", std::to_string(current_page_));
}

// Starts the search and returns; FindDone takes up the answer when kFindFinished arrives. A call
// during a running find does nothing.
void Viewer::FindNext() {
  if (find_ != nullptr) return;
  find_text_ = core::TrimmedFindText(EntryText("?FINDTEXTC"));
  SetEntryText("?FINDTEXTC", find_text_);
  if (find_text_.empty()) {
    Status(1, core::kEnterFindText);
    SetFocus(ToolWindow("?FINDTEXTC"));
    return;
  }
  const int start = core::FindStartPage(current_page_, last_match_page_, find_text_ == last_find_text_,
                                        start_.page_count);
  // Has to follow SetEntryText: writing the entry raises EN_CHANGE, on which Handle blanks this
  // zone.
  Status(1, core::kSearching);
  find_ = FindJob::Start(window_, kFindFinished, {file_, start, start_.page_count, find_text_});
}

void Viewer::FindDone(LPARAM job) {
  if (find_ == nullptr || find_->Id() != job) return;  // a stopped find's late word
  const core::FindOutcome outcome = find_->Outcome();
  // Emptied before the page is turned, since Tool refuses every button as long as find_ is set.
  find_.reset();
  if (outcome.kind != core::FindOutcome::Kind::kFound) {
    Status(1, core::FindStatus(outcome));
    return;
  }
  GoToPage(outcome.page);
  // Compares pages instead of using GoToPage's answer, so a match on the page already shown counts
  // as shown.
  if (current_page_ != outcome.page) {
    Status(1, core::kMatchNotShown);
    return;
  }
  // Comes after GoToPage, because FlipAndShow sets last_match_page_ to 0 and blanks the status.
  // The next FindNext hands both values on, so a repeated search can be told from a new one.
  last_match_page_ = current_page_;
  last_find_text_ = find_text_;
  Status(1, core::FindStatus(outcome));
}

// The running call is not waited for: its job drops the answer.
void Viewer::StopFind() {
  if (find_ == nullptr) return;
  find_->Stop();
  find_.reset();
  if (window_ != nullptr) Status(1, core::FindStatus({core::FindOutcome::Kind::kStopped}));
}

void Viewer::ShowBookmarks() {
  const int chosen = ChooseBookmark(window_, start_.bookmarks);
  if (chosen > 0) GoToPage(chosen);
}

// Once saved and rendered, the copy becomes the viewer's file: later page turns, finds, prints and
// rotations work on it. The page count and bookmarks in start_ stay those read at the opening.
void Viewer::RotateAndSave() {
  const std::optional<core::RotateChoice> choice = AskRotateChoice(window_);
  if (!choice) return;
  const std::optional<std::u16string> chosen = AskSaveName(window_);
  if (!chosen) return;
  const core::RotatedName name = core::RotatedSaveName(*chosen);
  if (!name.refusal.empty()) {
    ShowMessage(window_, {core::kRotateCaption, name.refusal});
    return;
  }
  const int result = core::RotateCopy(*choice, file_, current_page_, name.utf8);
  if (const std::optional<core::Message> failure = core::RotateFailure(result)) {
    ShowMessage(window_, *failure);
    return;
  }
  const std::string previous = file_;
  // RenderPreview reads file_, so the switch comes first and is undone if the copy's page cannot
  // be rendered. That attempt went to the back slot, so the old page stays on screen.
  file_ = name.utf8;
  if (!RenderPreview(current_page_)) {
    file_ = previous;
    ShowMessage(window_, core::SavedButNotShown(name.utf8));
    return;
  }
  FlipAndShow(current_page_);
  Status(1, core::ViewingSavedCopy(file_));
}

// No wheel movement is collected while the print dialog is open.
void Viewer::Print() {
  if (hooked_) ThreadWheel().state = {true, false, false, 0};
  const int result = NV_PrintPDF(file_.c_str(), reinterpret_cast<intptr_t>(window_));
  if (hooked_) ThreadWheel().state.enabled = true;
  if (const std::optional<core::Message> failure = core::PrintOutcome(result)) ShowMessage(window_, *failure);
}

void Viewer::WheelStep() {
  core::WheelState& wheel = ThreadWheel().state;
  // Cleared first: a further kWheelEvent still in the queue then finds nothing pending, and Handle
  // skips it.
  wheel.pending = false;
  const int notches = core::TakeNotches(wheel.delta);
  if (notches == 0) return;
  const core::WheelAction action = core::PlanWheelStep(notches, zoomed_, page_->VerticalPosition(),
                                                       page_->Shown().Natural().cy, page_->BoxHeight());
  switch (action.move) {
    case core::WheelMove::kNone: break;
    case core::WheelMove::kPreviousPage: GoToPage(current_page_ - 1); break;
    case core::WheelMove::kNextPage: GoToPage(current_page_ + 1); break;
    case core::WheelMove::kPreviousPageAtBottom:
      // ShowPage puts a zoomed page at its top, so the move to the bottom comes after GoToPage,
      // and only if the page did turn; otherwise the old page would jump to its end.
      if (GoToPage(current_page_ - 1)) page_->SetVerticalPosition(core::kBottomScroll);
      break;
    case core::WheelMove::kScroll: page_->SetVerticalPosition(action.position); break;
  }
}

}  // namespace vexbed::win32
