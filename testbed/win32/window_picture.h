// A picture of a window as it shows on the screen, saved as a PNG file
// through the imaging component.
#pragma once

#include <windows.h>

#include <string>

namespace vexbed::win32 {

// Copies the window's rectangle from the screen into `utf8_path`; false
// when the copy or the file could not be made. COM must be entered on the
// calling thread.
bool SaveWindowPicture(HWND window, const std::string& utf8_path);

}  // namespace vexbed::win32
