// The windows' places in the INI file ".\Vexbed.INI", one section per
// window procedure, in window units. The file lies in the current folder at
// start-up and is shared by every window thread.
#pragma once

#include <windows.h>

namespace vexbed::win32 {

// Reads the INI file of the current folder; once, at start-up.
void OpenIniFile();

// Shows `window` as its section says; a section without a valid "Maximize"
// entry leaves it where and as large as it is.
void RestorePlacement(HWND window, const char* section, bool resizable);
// Writes the state `window` closes in and saves the file.
void SavePlacement(HWND window, const char* section, bool resizable);

}  // namespace vexbed::win32
