#include "platform/library_unload.h"

#include <windows.h>

// A null reserved argument on process detach means FreeLibrary: the other
// threads live on, so the jobs are destroyed as on POSIX. Otherwise the
// process is exiting and its other threads are gone, perhaps inside a job
// call holding the registry lock or a stream's lock: nothing is done, and
// the system removes the jobs' temporary files as it closes their handles.
void nv::platform::ArmLibraryUnload() {}

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID reserved) {
  if (reason == DLL_PROCESS_DETACH && reserved == nullptr) nv::OnLibraryUnload();
  return TRUE;
}
