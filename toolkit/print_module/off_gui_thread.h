// Runs a job's work on a worker thread while the calling GUI thread keeps
// the caller's windows painted. User input is held back meanwhile, so no
// button of the caller can start other work in the middle of the job.
#pragma once

#include "print_module/print_module_interface.h"

namespace nvprint {

int32_t RunOffGuiThread(NvPrintWork work, void* context);

}  // namespace nvprint
