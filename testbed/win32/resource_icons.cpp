/*
 * Loads icons from the program's own module and turns one into a menu bitmap. MenuPicture draws
 * the shared icon into a new 32-bit section, which belongs to the caller, and answers nullptr when
 * the icon is not found.
 */
#include "win32/resource_icons.h"

namespace vexbed::win32 {

HICON ResourceIcon(const wchar_t* name, int side) {
  return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), name, IMAGE_ICON, side, side,
                                       LR_SHARED));
}

HBITMAP MenuPicture(const wchar_t* name) {
  const int side = GetSystemMetrics(SM_CXSMICON);
  const HICON icon = ResourceIcon(name, side);
  if (icon == nullptr) return nullptr;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = side;
  info.bmiHeader.biHeight = -side;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  const HDC screen = GetDC(nullptr);
  const HBITMAP picture = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  const HDC memory = CreateCompatibleDC(screen);
  const HGDIOBJ old = SelectObject(memory, picture);
  DrawIconEx(memory, 0, 0, icon, side, side, 0, nullptr, DI_NORMAL);
  // Taken out of the memory DC before it is handed on, because a bitmap can be selected into only
  // one DC at a time.
  SelectObject(memory, old);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return picture;
}

}  // namespace vexbed::win32
