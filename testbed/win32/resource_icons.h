// The icons of the program's resources, by the file names the windows ask
// for ("pdf.ico", "exit.ico", ...), at a given side in pixels.
#pragma once

#include <windows.h>

namespace vexbed::win32 {

// The side of the icon a push button shows beside its text, in pixels.
inline constexpr int kButtonIconSide = 16;

// Loaded once per name and side, shared; never destroyed.
HICON ResourceIcon(const wchar_t* name, int side);
// A menu item's picture: the icon on a 32-bit bitmap with alpha.
HBITMAP MenuPicture(const wchar_t* name);

}  // namespace vexbed::win32
