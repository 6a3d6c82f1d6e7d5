// The viewer a TestBed button opens, worked from outside as a user works
// it: found on its TestBed's thread, its tools clicked by their ids, and
// what it shows read back: the go-to entry and the status bar's zones.
#pragma once

#include <windows.h>

#include <string>

#include "win32/viewer_window.h"

namespace vexbed::driver {

inline int ToolId(const char* label) { return win32::ViewerToolId(label); }

// The viewer open on `thread`, or nullptr.
HWND ViewerOf(DWORD thread);

// A click as the control's window hears it (posted).
void Click(HWND window, int id);

// The mouse pressed and let go over the middle of `control`, which takes
// the focus as a real click gives it.
void MouseClick(HWND control);

// The page number in the go-to entry.
std::wstring EntryPage(HWND viewer);

// The text of status zone `zone` (0: the page, 1: the messages).
std::wstring StatusZone(HWND viewer, int zone);

// The picture window of the page area.
HWND PageView(HWND viewer);

// The preview files viewers reserve in the temporary folder ("NVV...").
int PreviewFiles();

// The window with the keyboard focus on `thread`'s input queue.
HWND FocusOf(DWORD thread);

}  // namespace vexbed::driver
