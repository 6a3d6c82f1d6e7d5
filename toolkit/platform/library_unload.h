// What the library does when it is unloaded, and when it is not asked to.
// The system's entry points call OnLibraryUnload: on POSIX from a static
// object's destructor (process exit or dlclose), where another thread may
// still be inside a job call; on Windows from DllMain, for an unload by
// FreeLibrary only. At process exit Windows has already ended every other
// thread, so a lock one of them held is never released: there the entry
// point takes no lock and calls nothing that may take one (stdio
// included), and the unfinished jobs' temporary files go with their
// handles (platform::CreateNewFileRemovedUnlessCommitted).
#pragma once

namespace nv {

// Destroys every unfinished image job, or, while another thread is inside
// a job call, deletes their temporary files, so that none outlives the
// library; it waits for no call. Defined by the job registry.
void OnLibraryUnload();

namespace platform {

// Makes sure the POSIX entry point is in place (a static object is linked
// only where it is used); called by the registry when it first exists.
// Nothing to do on Windows, where DllMain is the entry point.
void ArmLibraryUnload();

}  // namespace platform
}  // namespace nv
