/*
 * Restores and saves window places through one IniFile that all threads share under a mutex. Units
 * from the file become pixels on restoring, and pixels become units on saving. Until OpenIniFile
 * has run there is no file, and RestorePlacement and SavePlacement then change nothing.
 */
#include "win32/window_placement.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "core/window_placement.h"
#include "win32/wide_text.h"
#include "win32/window_font.h"

namespace vexbed::win32 {

namespace {

struct SharedIni {
  std::mutex lock;
  std::unique_ptr<core::IniFile> file;
};

SharedIni& Ini() {
  static SharedIni ini;
  return ini;
}

std::string CurrentFolder() {
  const DWORD units = GetCurrentDirectoryW(0, nullptr);
  std::wstring folder(units, L'\0');
  // The first call counts the final null and this one does not, so a folder of 5 characters
  // reserves 6 units and is cut back to 5.
  folder.resize(GetCurrentDirectoryW(units, folder.data()));
  return Utf8(folder);
}

}  // namespace

void OpenIniFile() {
  SharedIni& ini = Ini();
  const std::lock_guard<std::mutex> held(ini.lock);
  ini.file = std::make_unique<core::IniFile>(CurrentFolder() + "\\" + core::kIniFileName);
}

void RestorePlacement(HWND window, const char* section, bool resizable) {
  SharedIni& ini = Ini();
  std::optional<core::RestoredPlacement> restored;
  {
    // The lock ends before the window is changed: SetWindowPlacement sends the window messages,
    // and a handler that needed the file would block on this mutex.
    const std::lock_guard<std::mutex> held(ini.lock);
    if (ini.file) restored = core::ReadPlacement(*ini.file, section, resizable);
  }
  if (!restored) return;
  WINDOWPLACEMENT placement{sizeof placement};
  GetWindowPlacement(window, &placement);
  RECT& normal = placement.rcNormalPosition;
  if (restored->position) {
    // Moving by the difference keeps the size: from left 100 to 30 both edges shift by -70.
    OffsetRect(&normal, PixelsAcross(restored->position->x) - normal.left,
               PixelsDown(restored->position->y) - normal.top);
  }
  if (restored->size) {
    // Measured from the corner as it now stands, so the position has to be applied first.
    normal.right = normal.left + PixelsAcross(restored->size->width);
    normal.bottom = normal.top + PixelsDown(restored->size->height);
  }
  // Maximized wins when both flags are set.
  placement.showCmd = restored->maximized ? SW_SHOWMAXIMIZED
                      : restored->minimized ? SW_SHOWMINIMIZED : SW_SHOWNORMAL;
  SetWindowPlacement(window, &placement);
}

void SavePlacement(HWND window, const char* section, bool resizable) {
  WINDOWPLACEMENT placement{sizeof placement};
  GetWindowPlacement(window, &placement);
  // This is the rectangle the window returns to, so a maximized window does not save the whole
  // screen as its size.
  const RECT& normal = placement.rcNormalPosition;
  core::PlacementState state;
  state.maximized = IsZoomed(window) != FALSE;
  state.minimized = IsIconic(window) != FALSE;
  state.units = {UnitsAcross(normal.left), UnitsDown(normal.top), UnitsAcross(normal.right - normal.left),
                 UnitsDown(normal.bottom - normal.top)};
  SharedIni& ini = Ini();
  const std::lock_guard<std::mutex> held(ini.lock);
  if (!ini.file) return;
  core::WritePlacement(*ini.file, section, state, resizable);
  ini.file->Save();
}

}  // namespace vexbed::win32
