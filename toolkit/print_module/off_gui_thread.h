// Runs a job's work on a worker thread while the calling GUI thread goes on
// serving every window: the owner window repaints and resizes, but its input
// is held back, so none of its buttons starts other work in the middle of
// the job. Escape there or its close box stop the job; a close asked for
// meanwhile is carried out once the job is over. The application's quit
// stops the job too.
#pragma once

#include <QWidget>
#include <atomic>

#include "print_module/print_module_interface.h"

namespace nvprint {

// `stopped` is set when the user stops the job; the work reads it.
int32_t RunOffGuiThread(QWidget* owner, std::atomic<bool>& stopped, NvPrintWork work,
                        void* context);

}  // namespace nvprint
