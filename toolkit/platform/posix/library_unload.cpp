#include "platform/library_unload.h"

namespace nv::platform {
namespace {

// Runs at exit() and at dlclose, while the process's other threads still
// run; one of them may be inside a job call that never ends, so the
// registry waits for none (JobRegistry::DestroyAllOrDeleteTheirFiles).
struct UnloadAtExit {
  ~UnloadAtExit() { OnLibraryUnload(); }
};

}  // namespace

void ArmLibraryUnload() { static UnloadAtExit unload_at_exit; }

}  // namespace nv::platform
