// Vexbed.exe: the test bed of Nolvane.dll on Win32; "--tour DIR" takes the
// tour instead.
#include <windows.h>

#include <commctrl.h>

#include "win32/frame_window.h"
#include "win32/tour.h"
#include "win32/window_placement.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_TAB_CLASSES | ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);
  if (const auto folder = vexbed::win32::TourFolder()) return vexbed::win32::RunTour(instance, show, *folder);
  vexbed::win32::OpenIniFile();
  return vexbed::win32::RunFrame(instance, show);
}
