// The frame "Nolvane for Clarion Demo 1.0": an MDI frame whose client holds
// the TestBed and About windows, each made and run on a thread of its own.
// The first TestBed starts as soon as the frame is shown; the program ends
// when the frame closes.
#pragma once

#include <windows.h>

namespace vexbed::win32 {

inline constexpr wchar_t kFrameClass[] = L"VexbedFrame";

// Runs the frame until it closes; answers the program's exit code.
int RunFrame(HINSTANCE instance, int show);

}  // namespace vexbed::win32
