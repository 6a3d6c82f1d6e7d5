// Print: the library's print dialog owned by the viewer window. It runs on
// the GUI thread, which owns the dialog; no wheel movement is collected
// while the dialog is open.
#include "common/core_bridge.h"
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
  const int32_t result = NV_PrintPDF(session_.File().c_str(), static_cast<intptr_t>(winId()));
  if (hooked) wheel_.enabled = true;
  if (const std::optional<core::Message> failure = core::PrintOutcome(result)) Tell(FromCore(*failure));
}

}  // namespace vexbed
