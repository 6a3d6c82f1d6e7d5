// Print: the library's print dialog owned by the viewer window. It runs on
// the GUI thread, which owns the dialog; no wheel movement is collected
// while the dialog is open. The job itself is made and spooled off the GUI
// thread: the viewer repaints meanwhile, status zone 2 says that it prints,
// and Escape or the close box stop the job before it is handed over.
#include "nolvane.h"
#include "viewer/viewer_window.h"

namespace vexbed {

void ViewerWindow::PrintCurrentFile() {
  if (!request_.print_allowed) return;
  const bool hooked = wheel_.hooked;
  if (hooked) {
    wheel_.enabled = false;
    wheel_.pending = false;
    wheel_.delta = 0;
  }
  SetZone2(QStringLiteral("Printing..."));
  const int32_t result = NV_PrintPDF(current_file_.constData(), static_cast<intptr_t>(winId()));
  SetZone2({});
  if (hooked) wheel_.enabled = true;
  // 0 printed and 1 cancelled say nothing.
  if (result < 0) {
    Tell({QStringLiteral("PDF Viewer"),
          QStringLiteral("Could not print the PDF. DLL returned ") + QString::number(result)});
  }
}

}  // namespace vexbed
