/*
 * Fills in a class with the arrow cursor and the program's own module and registers it under the
 * given name.
 */
#include "win32/window_class.h"

namespace vexbed::win32 {

// A second registration of the same name fails harmlessly.
void RegisterWindowClassOnce(const wchar_t* name, WNDPROC procedure, int background, HICON icon) {
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  window_class.lpfnWndProc = procedure;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  window_class.hIcon = icon;
  // The system reads a colour index plus one as a brush, which tells index 0 from no brush: 5 is
  // passed as 6, and -1 leaves the brush null.
  if (background >= 0) window_class.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(background + 1));
  window_class.lpszClassName = name;
  RegisterClassExW(&window_class);
}

}  // namespace vexbed::win32
