/*
 * Runs the main window and its message loop, while each child window lives on a thread of its own.
 * RunFrame registers the classes, creates the frame and posts kFrameOpened, which opens the first
 * TestBed window; Create builds the menu and the MDI client on the way. Menu commands go to
 * Command, which starts window threads, messages the MDI client or forwards edit commands to the
 * focused control. On WM_CLOSE the children save first, then the frame saves its placement and is
 * destroyed, which ends the loop.
 */
#include "win32/frame_window.h"

#include <commctrl.h>

#include <memory>
#include <vector>

#include "core/shell_layout.h"
#include "core/window_placement.h"
#include "win32/about_window.h"
#include "win32/child_window.h"
#include "win32/command_ids.h"
#include "win32/frame_menu.h"
#include "win32/menu_tooltip.h"
#include "win32/resource_icons.h"
#include "win32/testbed_window.h"
#include "win32/wide_text.h"
#include "win32/window_class.h"
#include "win32/window_font.h"
#include "win32/window_placement.h"
#include "win32/window_thread.h"

namespace vexbed::win32 {

namespace {

// Posted once the frame is shown: the frame's open event.
constexpr UINT kFrameOpened = WM_APP + 1;

struct Frame {
  HWND window = nullptr;
  HWND client = nullptr;
  std::unique_ptr<MenuItemTooltip> tooltip;
};

Frame& TheFrame() {
  static Frame frame;
  return frame;
}

// The focused control of the active child, wherever its thread is.
HWND FocusedControl() {
  // GetFocus would answer only for the calling thread, so the active child's thread is asked
  // instead; the call fails unless cbSize is set.
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  const HWND active = reinterpret_cast<HWND>(SendMessageW(TheFrame().client, WM_MDIGETACTIVE, 0, 0));
  if (active == nullptr) return nullptr;
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(active, nullptr), &info)) return nullptr;
  return info.hwndFocus;
}

void SendToFocusedEdit(UINT message) {
  const HWND focused = FocusedControl();
  if (focused != nullptr) SendMessageW(focused, message, 0, 0);
}

void OpenOnThread(unsigned stack, WindowState (*open)(HWND)) {
  const HWND client = TheFrame().client;
  StartWindowThread(stack, [client, open] { return open(client); });
}

// The children save their sections first, each on its own thread; they
// end with the program.
void CloseChildren() {
  std::vector<HWND> children;
  for (HWND child = GetWindow(TheFrame().client, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    // Owned windows are skipped: they are the titles of minimized children, not children. The list
    // is gathered before sending, so handling in a child cannot upset the walk.
    if (GetWindow(child, GW_OWNER) == nullptr) children.push_back(child);
  }
  // Sent, not posted, so each child has finished saving before the frame goes on.
  for (HWND child : children) SendMessageW(child, kFrameClosing, 0, 0);
}

bool Command(HWND window, unsigned id) {
  // An id outside the range, such as a window list entry from 50000 up, is left to DefFrameProcW,
  // which activates that child. kAbout must stay the last command, as its id is the upper bound.
  if (id < kFirstCommandId || id > kCommandLast) return false;
  const HWND client = TheFrame().client;
  using core::MenuCommand;
  switch (static_cast<MenuCommand>(id - kFirstCommandId)) {
    case MenuCommand::kOpenTestBed: OpenOnThread(kMenuWindowStack, OpenTestBed); break;
    case MenuCommand::kAbout: OpenOnThread(kMenuWindowStack, OpenAbout); break;
    case MenuCommand::kExit: PostMessageW(window, WM_CLOSE, 0, 0); break;
    case MenuCommand::kCut: SendToFocusedEdit(WM_CUT); break;
    case MenuCommand::kCopy: SendToFocusedEdit(WM_COPY); break;
    case MenuCommand::kPaste: SendToFocusedEdit(WM_PASTE); break;
    case MenuCommand::kTile: SendMessageW(client, WM_MDITILE, MDITILE_VERTICAL, 0); break;
    case MenuCommand::kCascade: SendMessageW(client, WM_MDICASCADE, 0, 0); break;
    case MenuCommand::kArrangeIcons: SendMessageW(client, WM_MDIICONARRANGE, 0, 0); break;
  }
  return true;
}

void Create(HWND window) {
  Frame& frame = TheFrame();
  frame.window = window;
  const FrameMenu menu = MakeFrameMenu();
  SetMenu(window, menu.bar);
  // The menu comes first because the client needs the window menu's handle. The client starts with
  // no size; DefFrameProcW fits it to the frame on WM_SIZE.
  CLIENTCREATESTRUCT client{menu.window_menu, kFirstWindowListId};
  frame.client = CreateWindowExW(WS_EX_CLIENTEDGE, L"MDICLIENT", nullptr,
                                 WS_CHILD | WS_CLIPCHILDREN | WS_VSCROLL | WS_HSCROLL | WS_VISIBLE,
                                 0, 0, 0, 0, window, nullptr, GetModuleHandleW(nullptr), &client);
  frame.tooltip = std::make_unique<MenuItemTooltip>(window);
}

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  Frame& frame = TheFrame();
  switch (message) {
    case WM_CREATE:
      Create(window);
      return 0;
    case kFrameOpened:
      StartWindowThread(kDefaultStack, [client = frame.client] { return OpenTestBed(client); });
      return 0;
    case WM_COMMAND:
      if (Command(window, LOWORD(wparam))) return 0;
      break;
    case WM_MENUSELECT:
      // For a submenu the low word is a position, not an id. When the menu closes the high word is
      // 0xFFFF, which includes MF_POPUP, so the tooltip is emptied as well.
      frame.tooltip->Show((HIWORD(wparam) & MF_POPUP) ? std::wstring() : MenuTooltip(LOWORD(wparam)));
      break;
    case WM_EXITMENULOOP:
      frame.tooltip->Show({});
      break;
    case WM_CLOSE:
      CloseChildren();
      SavePlacement(window, core::kMainSection, true);
      DestroyWindow(window);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefFrameProcW(window, frame.client, message, wparam, lparam);
}

}  // namespace

int RunFrame(HINSTANCE instance, int show) {
  RegisterWindowClassOnce(kFrameClass, Procedure, COLOR_APPWORKSPACE,
                          ResourceIcon(Wide(core::kFrameIcon).c_str(), GetSystemMetrics(SM_CXICON)));
  ChildWindow::RegisterClasses();
  RECT size = PixelRect(0, 0, core::kFrameSize.width, core::kFrameSize.height);
  AdjustWindowRectEx(&size, WS_OVERLAPPEDWINDOW, TRUE, 0);
  const HWND window = CreateWindowExW(0, kFrameClass, Wide(core::kFrameCaption).c_str(), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                                      CW_USEDEFAULT, CW_USEDEFAULT, size.right - size.left,
                                      size.bottom - size.top, nullptr, nullptr, instance, nullptr);
  if (window == nullptr) return 1;
  ShowWindow(window, show);
  RestorePlacement(window, core::kMainSection, true);
  UpdateWindow(window);
  // Posted, so the first window opens once the loop below is running.
  PostMessageW(window, kFrameOpened, 0, 0);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // Only this thread's messages pass here; keys typed in a child go to that child's own thread.
    if (TranslateMDISysAccel(TheFrame().client, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}

}  // namespace vexbed::win32
