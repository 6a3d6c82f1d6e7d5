/*
 * Shows the system print dialog and turns its answer into an NvPrintChoice. ShowPrintDialog lends
 * the dialog a local range array, hands every returned handle to DialogResults before looking at
 * the outcome, and reads the chosen pages only after a confirmed print. DialogResults frees the
 * handles in its destructor, so it must outlive the job that draws on its device context.
 */
#include "render/win32/print_dialog.h"

#include <commdlg.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace nv::print::gdi {
namespace {

constexpr DWORD kDialogFlags = PD_NOSELECTION | PD_RETURNDC | PD_USEDEVMODECOPIESANDCOLLATE |
                               PD_DISABLEPRINTTOFILE | PD_NOCURRENTPAGE;
static_assert(kDialogFlags == 0x008C0104);
static_assert(sizeof(void*) != 4 || sizeof(PRINTDLGEXW) == 84, "the 32-bit structure");

using PageRanges = std::array<PRINTPAGERANGE, NV_PRINT_MAX_RANGES>;

PRINTDLGEXW DialogFor(HWND owner, int page_count, PageRanges& ranges) {
  PRINTDLGEXW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.Flags = kDialogFlags;
  dialog.nMaxPageRanges = static_cast<DWORD>(ranges.size());
  dialog.lpPageRanges = ranges.data();
  dialog.nMinPage = 1;
  dialog.nMaxPage = static_cast<DWORD>(page_count);
  dialog.nCopies = 1;
  dialog.nStartPage = START_PAGE_GENERAL;
  return dialog;
}

// All pages unless the user chose page numbers; then as many ranges as the
// dialog reports, of which at most the array's fit.
NvPrintChoice ChoiceFrom(const PRINTDLGEXW& dialog, const PageRanges& ranges) {
  NvPrintChoice choice{};
  choice.all_pages = (dialog.Flags & PD_PAGENUMS) == 0;
  if (choice.all_pages) return choice;
  // The reported count is kept even when it exceeds what was stored: 70 would copy 64 ranges but
  // leave range_count at 70, which ChosenRanges refuses. The cap at INT32_MAX keeps the cast from
  // turning negative.
  choice.range_count = static_cast<int32_t>(std::min<DWORD>(dialog.nPageRanges, INT32_MAX));
  const size_t stored = std::min<size_t>(dialog.nPageRanges, ranges.size());
  for (size_t i = 0; i < stored; ++i)
    choice.ranges[i] = {ranges[i].nFromPage, ranges[i].nToPage};
  return choice;
}

}  // namespace

DialogResults::~DialogResults() {
  if (dc_ != nullptr) DeleteDC(dc_);
  if (device_mode_ != nullptr) GlobalFree(device_mode_);
  if (device_names_ != nullptr) GlobalFree(device_names_);
}

ResultCode ShowPrintDialog(HWND owner, int page_count, NvPrintChoice& choice,
                           DialogResults& results) {
  PageRanges ranges{};
  PRINTDLGEXW dialog = DialogFor(owner, page_count, ranges);
  const HRESULT shown = PrintDlgExW(&dialog);
  // Whatever the dialog allocated is released on every way out from here.
  results.dc_ = dialog.hDC;
  results.device_mode_ = dialog.hDevMode;
  results.device_names_ = dialog.hDevNames;
  if (FAILED(shown)) return NV_PRINT_DIALOG_FAILED;
  // The call also succeeds when the user cancels, or applies settings and then closes the dialog,
  // so success alone does not mean print.
  if (dialog.dwResultAction != PD_RESULT_PRINT) return NV_PRINT_CANCELLED;
  if (dialog.hDC == nullptr) return NV_PRINT_DIALOG_FAILED;
  choice = ChoiceFrom(dialog, ranges);
  return NV_PRINT_DONE;
}

}  // namespace nv::print::gdi
