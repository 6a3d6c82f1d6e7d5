#include "platform/library_unload.h"

namespace nv::platform {
namespace {

// Runs at exit() and at dlclose, while the process's other threads still
// run: a job call in flight on another thread finishes first.
struct UnloadAtExit {
  ~UnloadAtExit() { OnLibraryUnload(); }
};

}  // namespace

void ArmLibraryUnload() { static UnloadAtExit unload_at_exit; }

}  // namespace nv::platform
