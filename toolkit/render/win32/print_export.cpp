// NV_PrintPDF in Nolvane.dll: the Windows print dialog and the chosen
// printer's device context. Acquired in this order and released in the
// reverse one: the guard on the file, COM, the dialog's results, the print
// job, the engine session. The dialog is shown before the engine lock is
// taken, so other threads keep working while the user decides.
#include <windows.h>

#include "frame/call_frame.h"
#include "nolvane.h"
#include "platform/win32/com_apartment.h"
#include "render/win32/print_dialog.h"
#include "render/win32/printer_surface.h"
#include "render/print_pages.h"
#include "render/print_request.h"
#include "render/print_source.h"

namespace nv::print::gdi {
namespace {

ResultCode PrintPdf(const char* pdf_path, intptr_t owner_window) {
  const HWND owner = reinterpret_cast<HWND>(owner_window);
  if (owner == nullptr || !IsWindow(owner)) return NV_BAD_ARGUMENT;
  const auto request = CheckPrintPath(pdf_path);
  if (!request) return NV_BAD_ARGUMENT;

  // Held until the call returns: other programs may read the file but not
  // write, replace or delete it, through the dialog and the whole job.
  const PrintSource source(request->full_path);
  if (!source) return NV_PRINT_NOT_LOADABLE;
  const int page_count = CountPages(source);
  if (page_count < 1) return NV_PRINT_NOT_LOADABLE;

  const platform::ComApartment apartment(COINIT_APARTMENTTHREADED);
  if (!apartment.usable()) return NV_PRINT_DIALOG_FAILED;
  DialogResults results;
  NvPrintChoice choice{};
  const ResultCode answered = ShowPrintDialog(owner, page_count, choice, results);
  if (answered != NV_PRINT_DONE) return answered;
  const auto ranges = ChosenRanges(choice, page_count);
  if (!ranges) return NV_PRINT_BAD_RANGES;
  PrinterSurface printer(results.dc());
  return PrintPages(printer, source, request->document_name, *ranges);
}

}  // namespace
}  // namespace nv::print::gdi

extern "C" int32_t NV_PrintPDF(const char* pdfPath, intptr_t ownerWindow) {
  return nv::CallFrame(NV_PRINT_JOB_FAILED).Run([&] {
    return nv::print::gdi::PrintPdf(pdfPath, ownerWindow);
  });
}
