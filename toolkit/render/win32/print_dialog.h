// The common print dialog (PrintDlgExW) and what it hands its caller.
#pragma once

#include <windows.h>

#include "frame/call_frame.h"
#include "print_module/print_module_interface.h"

namespace nv::print::gdi {

// What the dialog allocated for the caller: the chosen printer's device
// context and its two settings blocks (device mode and device names),
// deleted and freed when the call is over, after the job.
class DialogResults {
 public:
  DialogResults() = default;
  ~DialogResults();
  DialogResults(const DialogResults&) = delete;
  DialogResults& operator=(const DialogResults&) = delete;

  HDC dc() const { return dc_; }

 private:
  friend ResultCode ShowPrintDialog(HWND, int, NvPrintChoice&, DialogResults&);
  HDC dc_ = nullptr;
  HGLOBAL device_mode_ = nullptr;
  HGLOBAL device_names_ = nullptr;
};

// Shows the dialog, owned by owner, for a document of page_count pages: the
// user may choose the printer, all pages or up to 64 page ranges, copies
// and collation (carried out by the driver), but no selection, no current
// page and no printing to a file. NV_PRINT_DONE with the choice and a device
// context in results; NV_PRINT_CANCELLED when closed without printing;
// NV_PRINT_DIALOG_FAILED when the dialog fails or gives no device context.
ResultCode ShowPrintDialog(HWND owner, int page_count, NvPrintChoice& choice,
                           DialogResults& results);

}  // namespace nv::print::gdi
