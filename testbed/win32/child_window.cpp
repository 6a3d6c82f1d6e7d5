/*
 * Carries the shared life of the MDI children, from creation to the end of their thread. Open
 * passes the object's raw pointer through the creation data; Procedure stores it in the window's
 * user data at WM_NCCREATE and from then on sends messages to Handle, which calls the derived
 * class's virtual methods. WM_CLOSE saves the placement, calls Closing and destroys the window, or
 * leaves that to the last Busy. WM_NCDESTROY cuts the link and ends the thread's loop. The busy
 * count and the pending flag have no lock, so Busy objects belong on the window's thread.
 */
#include "win32/child_window.h"

#include "win32/window_class.h"
#include "win32/window_font.h"
#include "win32/window_placement.h"
#include "win32/window_thread.h"

namespace vexbed::win32 {

namespace {

constexpr wchar_t kChildClass[] = L"VexbedChild";
// Sent once the window exists, so that its own procedure restores it.
constexpr UINT kRestorePlacement = WM_APP + 10;

ChildWindow* Owner(HWND window) {
  return reinterpret_cast<ChildWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

// The window's outer size for a client area of the designed size.
SIZE OuterSize(const ChildLook& look, DWORD style) {
  RECT rect = PixelRect(0, 0, look.width_units, look.height_units);
  AdjustWindowRectEx(&rect, style, FALSE, WS_EX_MDICHILD);
  return {rect.right - rect.left, rect.bottom - rect.top};
}

}  // namespace

// With two nested, the inner end takes the count from 2 to 1 and does nothing; the outer reaches 0
// and destroys the window if a close is pending. Code after that must not use the window.
ChildWindow::Busy::~Busy() {
  if (--window_.busy_ == 0 && window_.close_pending_) window_.Destroy();
}

// The window goes on its own thread: the MDI client, on the frame's thread,
// cannot destroy it. The client's window list is rebuilt afterwards.
void ChildWindow::Destroy() {
  // Read first, because the handle is no longer valid once the window is destroyed.
  const HWND client = GetParent(window_);
  DestroyWindow(window_);
  PostMessageW(client, WM_MDIREFRESHMENU, 0, 0);
}

ChildWindow::~ChildWindow() {
  if (background_ != nullptr) DeleteObject(background_);
}

void ChildWindow::RegisterClasses() { RegisterWindowClassOnce(kChildClass, Procedure, -1); }

// The window keeps only a raw pointer, so whoever receives the result must hold it until the
// window is destroyed.
std::shared_ptr<ChildWindow> ChildWindow::Open(HWND mdi_client, std::shared_ptr<ChildWindow> window) {
  const ChildLook& look = window->look_;
  DWORD style = WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  if (look.resizable) style |= WS_THICKFRAME | WS_MAXIMIZEBOX;
  const SIZE size = OuterSize(look, style);
  ChildWindow* owner = window.get();
  // CreateMDIWindowW makes the child on the calling thread, whereas WM_MDICREATE would make it on
  // the client's.
  const HWND made = CreateMDIWindowW(kChildClass, look.caption.c_str(), style, CW_USEDEFAULT, CW_USEDEFAULT,
                                     size.cx, size.cy, mdi_client, GetModuleHandleW(nullptr),
                                     reinterpret_cast<LPARAM>(owner));
  if (made == nullptr) return nullptr;
  SendMessageW(made, kRestorePlacement, 0, 0);
  return window;
}

HWND ChildWindow::AddControl(const wchar_t* window_class, const std::wstring& text, DWORD style,
                             int id, const core::Rect& units, HFONT font) {
  const RECT place = PixelRect(units);
  const HWND control = CreateWindowExW(0, window_class, text.c_str(), WS_CHILD | WS_VISIBLE | style,
                                       place.left, place.top, place.right - place.left,
                                       place.bottom - place.top, window_,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                       GetModuleHandleW(nullptr), nullptr);
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font ? font : WindowFont()), FALSE);
  return control;
}

LRESULT CALLBACK ChildWindow::Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  // For an MDI child lpCreateParams points to the MDICREATESTRUCTW, whose lParam is the pointer
  // Open passed. window_ must be set before WM_CREATE, as Build makes controls in it.
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
    const auto* mdi = static_cast<const MDICREATESTRUCTW*>(create->lpCreateParams);
    auto* owner = reinterpret_cast<ChildWindow*>(mdi->lParam);
    owner->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
  }
  ChildWindow* owner = Owner(window);
  if (owner == nullptr) return DefMDIChildProcW(window, message, wparam, lparam);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    owner->window_ = nullptr;
    EndWindowThread();
    return DefMDIChildProcW(window, message, wparam, lparam);
  }
  return owner->Handle(message, wparam, lparam);
}

LRESULT ChildWindow::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  LRESULT result = 0;
  // Asked first, so a derived class that answers true for WM_CREATE or WM_CLOSE replaces the steps
  // below.
  if (Other(message, wparam, lparam, result)) return result;
  switch (message) {
    case WM_CREATE:
      background_ = CreateSolidBrush(look_.background);
      SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(look_.icon));
      SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(look_.icon));
      Build();
      return 0;
    case kFrameClosing:
      // close_pending_ keeps the placement from being saved twice, but Closing runs again if
      // WM_CLOSE follows, so overrides must bear repeated calls.
      if (!close_pending_) SavePlacement(window_, look_.section, look_.resizable);
      close_pending_ = true;
      Closing();
      return 0;
    case kRestorePlacement:
      RestorePlacement(window_, look_.section, look_.resizable);
      return 0;
    case WM_ERASEBKGND: {
      RECT client;
      GetClientRect(window_, &client);
      FillRect(reinterpret_cast<HDC>(wparam), &client, background_);
      return 1;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      SetBkColor(reinterpret_cast<HDC>(wparam), look_.background);
      return reinterpret_cast<LRESULT>(background_);
    case WM_COMMAND:
      if (Command(LOWORD(wparam), HIWORD(wparam), reinterpret_cast<HWND>(lparam))) return 0;
      break;
    case WM_GETMINMAXINFO: {
      // A resizable window is kept no smaller than its designed size.
      const LRESULT result = DefMDIChildProcW(window_, message, wparam, lparam);
      // The default handling comes first because it fills in the structure for an MDI child; only
      // the least size is then replaced.
      const SIZE least = OuterSize(look_, static_cast<DWORD>(GetWindowLongW(window_, GWL_STYLE)));
      if (look_.resizable) reinterpret_cast<MINMAXINFO*>(lparam)->ptMinTrackSize = {least.cx, least.cy};
      return result;
    }
    case WM_SIZE:
      // A minimized window has no useful size to lay out; the default handling must still see
      // WM_SIZE.
      if (wparam != SIZE_MINIMIZED) Resized(LOWORD(lparam), HIWORD(lparam));
      break;
    case WM_CLOSE:
      if (!close_pending_) SavePlacement(window_, look_.section, look_.resizable);
      Closing();
      if (busy_ > 0) {
        close_pending_ = true;
      } else {
        Destroy();
      }
      return 0;
  }
  return DefMDIChildProcW(window_, message, wparam, lparam);
}

}  // namespace vexbed::win32
