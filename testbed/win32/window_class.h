// Registers a window class of the program once per process.
#pragma once

#include <windows.h>

namespace vexbed::win32 {

// `background`: a system colour index, or -1 for none.
void RegisterWindowClassOnce(const wchar_t* name, WNDPROC procedure, int background, HICON icon = nullptr);

}  // namespace vexbed::win32
