// NolvaneViewer on Win32: the PDF viewer a TestBed button opens. It runs on
// the TestBed window's thread with a message loop of its own and keeps that
// window disabled until it closes; its preview files are gone on every way
// out.
#pragma once

#include <windows.h>

#include "core/viewer_start.h"

namespace vexbed::win32 {

inline constexpr wchar_t kViewerClass[] = L"NolvaneViewer";

// Returns once the viewer has closed (or did not open: then its message has
// been shown over `testbed`).
void RunViewer(HWND testbed, const core::ViewerRequest& request);

// The control id of the viewer's tool with that label, or 0
// (viewer_tool_ids.cpp, which the test driver shares).
int ViewerToolId(const char* label);

// The buttons of Rotate 180's question, by the ids a driver answers it with.
enum RotateButton : int { kCurrentPageButton = 101, kAllPagesButton, kCancelButton };

// Closes the thread's open viewer, if any, as its close box does.
void CloseThreadViewer();

}  // namespace vexbed::win32
