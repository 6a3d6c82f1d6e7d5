// `Vexbed.exe --tour DIR`: shows the program without anyone at the keyboard,
// as the Linux test bed's tour does. In the sample set in DIR it opens the
// frame, each tab in turn, presses the buttons the tour plan names, opens
// the viewer in its modes and its bookmark window, About and a second
// TestBed in the tiled frame, saves a picture of every window and message
// into DIR, and writes where they are.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace vexbed::win32 {

// The folder of "--tour DIR" on the command line, if given.
std::optional<std::wstring> TourFolder();

// Runs the program with the tour working it; answers the exit code.
int RunTour(HINSTANCE instance, int show, const std::wstring& folder);

}  // namespace vexbed::win32
