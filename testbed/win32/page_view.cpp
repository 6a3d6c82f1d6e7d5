/*
 * Shows the page picture in a child window, either shrunk or stretched to a fitted place or at its
 * own pixel size behind two scroll bars. Layout picks the mode, style and place; Scroll and
 * SetVerticalPosition change offset_, and UpdateScrollBars brings it back into range before Paint
 * copies from it. Since the window holds a plain pointer to its PageView, the object must stay at
 * its address and outlive the window's messages.
 */
#include "win32/page_view.h"

#include <algorithm>

#include "core/page_geometry.h"
#include "win32/window_class.h"

namespace vexbed::win32 {

namespace {

constexpr wchar_t kPageViewClass[] = L"VexbedPageView";
constexpr int kLineStep = 24;

// The largest useful offset. SetBar stores total - 1 as nMax, so 1000 pixels seen through 400 give
// 999 - 400 + 1 = 600; a picture that fits gives 0.
int Range(const SCROLLINFO& info) { return std::max(0, info.nMax - static_cast<int>(info.nPage) + 1); }

}  // namespace

PageView::PageView(HWND area) {
  // The class starts with the default procedure, so messages sent during creation never reach
  // Procedure, which uses the stored pointer unchecked. For the same reason the pointer is set
  // before the procedure is exchanged.
  RegisterWindowClassOnce(kPageViewClass, DefWindowProcW, COLOR_WINDOW);
  view_ = CreateWindowExW(0, kPageViewClass, nullptr, WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, area, nullptr,
                          GetModuleHandleW(nullptr), nullptr);
  SetWindowLongPtrW(view_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrW(view_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Procedure));
}

void PageView::Layout(bool zoomed, core::Size area) {
  zoomed_ = zoomed;
  box_ = core::PageBox(area);
  if (box_.Empty()) return;
  LONG_PTR style = GetWindowLongPtrW(view_, GWL_STYLE) & ~static_cast<LONG_PTR>(WS_HSCROLL | WS_VSCROLL);
  if (zoomed) style |= WS_HSCROLL | WS_VSCROLL;
  SetWindowLongPtrW(view_, GWL_STYLE, style);
  const SIZE natural = picture_.Natural();
  const core::Rect place =
      zoomed ? box_ : core::FitPictureInBox({natural.cx, natural.cy}, box_);
  // SWP_FRAMECHANGED makes the system work out the frame again; without it the changed scroll bar
  // styles would not take effect.
  SetWindowPos(view_, nullptr, place.x, place.y, place.width, place.height,
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  // Needed besides the call from WM_SIZE, which does not come when the size stays the same but the
  // picture or mode has changed.
  UpdateScrollBars();
  InvalidateRect(view_, nullptr, TRUE);
}

namespace {

// One bar over `total` pixels of which `page` show; keeps `offset` inside.
void SetBar(HWND view, int bar, LONG total, LONG page, LONG& offset) {
  // With 1000 pixels in all and 400 showing, an offset of 700 becomes 600; when everything fits it
  // becomes 0.
  offset = std::clamp<LONG>(offset, 0, std::max<LONG>(0, total - page));
  SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL, 0,
                  static_cast<int>(std::max<LONG>(0, total - 1)), static_cast<UINT>(std::max<LONG>(1, page)),
                  static_cast<int>(offset), 0};
  SetScrollInfo(view, bar, &info, TRUE);
}

}  // namespace

void PageView::UpdateScrollBars() {
  if (!zoomed_) {
    // Fitted pictures have no offset, so the next zoom starts at the top left corner.
    offset_ = {};
    return;
  }
  RECT client;
  GetClientRect(view_, &client);
  const SIZE natural = picture_.Natural();
  SetBar(view_, SB_HORZ, natural.cx, client.right, offset_.x);
  SetBar(view_, SB_VERT, natural.cy, client.bottom, offset_.y);
}

int PageView::VerticalPosition() const {
  SCROLLINFO info{sizeof info, SIF_ALL};
  GetScrollInfo(view_, SB_VERT, &info);
  return core::ScrollPosition(offset_.y, Range(info));
}

void PageView::SetVerticalPosition(int position) {
  SCROLLINFO info{sizeof info, SIF_ALL};
  GetScrollInfo(view_, SB_VERT, &info);
  // The update below clamps the offset again and moves the thumb; in the fitted mode it sets the
  // offset back to 0.
  offset_.y = core::ScrollValue(position, Range(info));
  UpdateScrollBars();
  InvalidateRect(view_, nullptr, TRUE);
}

void PageView::Scroll(int bar, WPARAM request) {
  SCROLLINFO info{sizeof info, SIF_ALL};
  GetScrollInfo(view_, bar, &info);
  LONG& offset = bar == SB_VERT ? offset_.y : offset_.x;
  switch (LOWORD(request)) {
    case SB_LINEUP: offset -= kLineStep; break;
    case SB_LINEDOWN: offset += kLineStep; break;
    case SB_PAGEUP: offset -= static_cast<LONG>(info.nPage); break;
    case SB_PAGEDOWN: offset += static_cast<LONG>(info.nPage); break;
    case SB_THUMBTRACK:
    // nTrackPos carries 32 bits, while the position inside the request has only 16.
    case SB_THUMBPOSITION: offset = info.nTrackPos; break;
    case SB_TOP: offset = 0; break;
    case SB_BOTTOM: offset = Range(info); break;
  }
  // The steps above may leave the range at either end; the offset is clamped here.
  UpdateScrollBars();
  InvalidateRect(view_, nullptr, FALSE);
}

void PageView::Paint() {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(view_, &paint);
  RECT client;
  GetClientRect(view_, &client);
  FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  if (picture_.Bitmap() != nullptr) {
    const HDC memory = CreateCompatibleDC(dc);
    const HGDIOBJ old = SelectObject(memory, picture_.Bitmap());
    const SIZE natural = picture_.Natural();
    if (zoomed_) {
      BitBlt(dc, 0, 0, client.right, client.bottom, memory, offset_.x, offset_.y, SRCCOPY);
    } else {
      SetStretchBltMode(dc, HALFTONE);
      StretchBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, natural.cx, natural.cy, SRCCOPY);
    }
    // The bitmap has to leave the DC, since one still selected could not be deleted when the
    // picture is replaced.
    SelectObject(memory, old);
    DeleteDC(memory);
  }
  EndPaint(view_, &paint);
}

LRESULT CALLBACK PageView::Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* view = reinterpret_cast<PageView*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  switch (message) {
    case WM_PAINT: view->Paint(); return 0;
    // Reports the background as erased; Paint fills the whole client itself, which avoids a
    // flicker between the two.
    case WM_ERASEBKGND: return 1;
    case WM_VSCROLL: view->Scroll(SB_VERT, wparam); return 0;
    case WM_HSCROLL: view->Scroll(SB_HORZ, wparam); return 0;
    case WM_SIZE: view->UpdateScrollBars(); break;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace vexbed::win32
