/*
 * Runs the PDF viewer as a window with a message loop of its own on the caller's thread. Page
 * keys, page buttons and the wheel's page turns go through GoToPage, which renders into the
 * preview slot that is not on screen and flips the slots only on success, so a failed render
 * leaves the shown page alone. FlipAndShow then loads the front slot and brings status, entry and
 * buttons into line with current_page_. While find_ is set, the toolbar and the page keys do
 * nothing. Close undoes what Open set up.
 */
#include "win32/viewer_window.h"

#include <commctrl.h>

#include "core/page_geometry.h"
#include "core/viewer_layout.h"
#include "core/viewer_rules.h"
#include "core/toolbar_icon_names.h"
#include "win32/jpeg_picture.h"
#include "win32/message_box.h"
#include "win32/resource_icons.h"
#include "win32/viewer.h"
#include "win32/wheel_hook.h"
#include "win32/wide_text.h"
#include "win32/window_class.h"
#include "win32/window_font.h"

namespace vexbed::win32 {

namespace {

constexpr wchar_t kAreaClass[] = L"VexbedPageArea";
constexpr int kToolIconSide = 16;

// Hands out a reference so that RunViewer can set the pointer and later put back the one before
// it. Each thread has its own.
Viewer*& ThreadViewer() {
  thread_local Viewer* viewer = nullptr;
  return viewer;
}

const char* kEntryLabels[] = {"?JUMPPAGE", "?FINDTEXTC"};

}  // namespace

void RunViewer(HWND testbed, const core::ViewerRequest& request) {
  const ComScope com;
  core::ViewerStart start = core::PrepareViewer(request.file_name);
  if (start.failure) {
    ShowMessage(testbed, *start.failure);
    return;
  }
  // Declared before viewer and so destroyed after it: the viewer is gone before the TestBed window
  // is released. A failed start has returned above, with nothing blocked.
  const WindowBlock block(testbed);
  Viewer viewer(request, std::move(start));
  Viewer* const outer = ThreadViewer();
  ThreadViewer() = &viewer;
  viewer.Run();
  ThreadViewer() = outer;
}

void CloseThreadViewer() {
  if (ThreadViewer() != nullptr) ThreadViewer()->Close();
}

// file_ is read from start_, because the parameter has been moved from by then. This relies on the
// class declaring start_ before file_.
Viewer::Viewer(core::ViewerRequest request, core::ViewerStart start)
    : request_(std::move(request)), start_(std::move(start)), file_(start_.file) {}

Viewer::~Viewer() { Close(); }

// The loop serves all windows of the thread, but offers Key only the messages of the viewer and
// its children. It ends when a handler calls Close, which clears open_, or on WM_QUIT, whose exit
// code is posted again for the outer loop.
void Viewer::Run() {
  Open();
  MSG message;
  while (open_ && GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (message.hwnd != nullptr && (message.hwnd == window_ || IsChild(window_, message.hwnd)) &&
        Key(message)) {
      continue;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  if (open_) {
    // The thread's loop was asked to end: let the window's own loop see it.
    PostQuitMessage(static_cast<int>(message.wParam));
  }
  Close();
}

void Viewer::Open() {
  RegisterWindowClassOnce(kViewerClass, Procedure, COLOR_BTNFACE,
                          ResourceIcon(L"pdf.ico", GetSystemMetrics(SM_CXICON)));
  RegisterWindowClassOnce(kAreaClass, AreaProcedure, COLOR_APPWORKSPACE);
  RECT outer = PixelRect(0, 0, core::kViewerWidth, core::kViewerHeight);
  AdjustWindowRectEx(&outer, WS_OVERLAPPEDWINDOW, FALSE, 0);
  window_ = CreateWindowExW(0, kViewerClass, Wide(core::ViewerCaption(request_.title, request_.keep_caption)).c_str(),
                            WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT, CW_USEDEFAULT,
                            outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr,
                            GetModuleHandleW(nullptr), this);
  open_ = window_ != nullptr;
  if (!open_) return;
  status_ = CreateWindowExW(0, STATUSCLASSNAMEW, nullptr, WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, 0, 0, 0, 0,
                            window_, nullptr, GetModuleHandleW(nullptr), nullptr);
  // Right edges of the two zones; -1 reaches to the window's edge. Zone 0 holds the page status,
  // zone 1 the passing messages.
  int zones[] = {core::kZone1Pixels, -1};
  SendMessageW(status_, SB_SETPARTS, 2, reinterpret_cast<LPARAM>(zones));
  area_ = CreateWindowExW(0, kAreaClass, nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 0, 0, window_,
                          nullptr, GetModuleHandleW(nullptr), this);
  page_ = std::make_unique<PageView>(area_);
  MakeTools();
  // The first showing sends WM_SIZE, which places the status bar and the page area, both created
  // with no size. So status_, area_ and page_ must exist by now.
  ShowWindow(window_, SW_SHOWNORMAL);
  SetForegroundWindow(window_);
  // Has to precede FlipAndShow, because ShowPage enables the wheel only if hooked_ is set.
  hooked_ = InstallWheelHook(window_, area_);
  // No render comes before this: page 1 must already lie in the slot that the flip brings to the
  // front.
  FlipAndShow(1);
}

// A control's id is kFirstToolId plus its index in the layout: index 2 gets 1002, and Handle takes
// 1000 off again. Tools that do not apply are hidden, not left out, so the ids keep matching.
void Viewer::MakeTools() {
  tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, 0, 0, 0, 0,
                             window_, nullptr, GetModuleHandleW(nullptr), nullptr);
  const auto tools = core::ViewerTools();
  for (std::size_t index = 0; index < tools.size(); ++index) {
    const core::ViewerTool& tool = tools[index];
    const wchar_t* window_class = tool.kind == core::ToolKind::kButton ? L"BUTTON"
                                  : tool.kind == core::ToolKind::kEntry ? L"EDIT" : L"STATIC";
    DWORD style = WS_CHILD | WS_VISIBLE;
    if (tool.kind == core::ToolKind::kButton) style |= BS_PUSHBUTTON | WS_TABSTOP;
    if (tool.kind == core::ToolKind::kEntry) style |= WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
    const RECT place = PixelRect(tool.units);
    const HWND control = CreateWindowExW(0, window_class, Wide(tool.text).c_str(), style, place.left, place.top,
                                         place.right - place.left, place.bottom - place.top, window_,
                                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstToolId + index)),
                                         GetModuleHandleW(nullptr), nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(WindowFont()), FALSE);
    if (tool.picture) {
      const std::wstring icon = Wide(core::ToolbarIconName(*tool.picture));
      SendMessageW(control, BM_SETIMAGE, IMAGE_ICON,
                   reinterpret_cast<LPARAM>(ResourceIcon(icon.c_str(), kToolIconSide)));
    }
    if (*tool.tooltip != '\0') SetTooltip(control, Wide(tool.tooltip));
  }
  SendMessageW(ToolWindow("?FINDTEXTC"), EM_LIMITTEXT, core::kFindTextChars, 0);
  SendMessageW(ToolWindow("?JUMPPAGE"), EM_LIMITTEXT, core::kJumpPageDigits, 0);
  ShowWindow(ToolWindow("?PRINTPDF"), request_.print_allowed ? SW_SHOW : SW_HIDE);
  const bool contents = !start_.bookmarks.empty();
  ShowWindow(ToolWindow("?CONTENTS"), contents ? SW_SHOW : SW_HIDE);
  if (contents) return;
  for (const auto& [label, units] : {std::pair{"?ROTATEPDF", core::kRotateWithoutContents},
                                     std::pair{"?CLOSEVIEWER", core::kCloseWithoutContents}}) {
    const RECT place = PixelRect(units);
    MoveWindow(ToolWindow(label), place.left, place.top, place.right - place.left, place.bottom - place.top, TRUE);
  }
}

HWND Viewer::ToolWindow(const char* label) const { return GetDlgItem(window_, ViewerToolId(label)); }

// Sets a first text or replaces one: the tool is deleted before it is added, and deleting an
// unknown tool does nothing. With TTF_SUBCLASS the tooltip sees the control's mouse messages by
// itself.
void Viewer::SetTooltip(HWND control, const std::wstring& text) {
  TOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = window_;
  tool.uId = reinterpret_cast<UINT_PTR>(control);
  tool.lpszText = const_cast<wchar_t*>(text.c_str());
  SendMessageW(tooltip_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

// The buffer has room for the closing zero, which the resize cuts off: for "12" the length is 2,
// the buffer 3, and GetWindowTextW answers 2.
std::string Viewer::EntryText(const char* label) const {
  const HWND entry = ToolWindow(label);
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(entry)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(entry, text.data(), static_cast<int>(text.size()))));
  return Utf8(text);
}

void Viewer::SetEntryText(const char* label, const std::string& text) {
  SetWindowTextW(ToolWindow(label), Wide(text).c_str());
}

void Viewer::Status(int zone, const std::string& text) {
  SendMessageW(status_, SB_SETTEXTW, zone, reinterpret_cast<LPARAM>(Wide(text).c_str()));
}

// Enter in an entry presses its button; the page keys turn pages unless an
// entry has the focus; Escape stops a find.
bool Viewer::Key(const MSG& message) {
  if (message.message != WM_KEYDOWN) return false;
  const HWND focus = GetFocus();
  const bool in_entry = focus == ToolWindow(kEntryLabels[0]) || focus == ToolWindow(kEntryLabels[1]);
  switch (message.wParam) {
    case VK_ESCAPE: StopFind(); return find_ != nullptr;
    case VK_RETURN:
      if (focus == ToolWindow("?JUMPPAGE")) GoToEntered();
      if (focus == ToolWindow("?FINDTEXTC")) FindNext();
      // Enter in an entry is used up here; passed on, it would reach the single-line edit control
      // as a character and make it beep.
      return in_entry;
  }
  // In an entry, Home and End are left to the caret.
  if (in_entry || find_ != nullptr) return false;
  const int count = start_.page_count;
  switch (message.wParam) {
    case VK_PRIOR: GoToPage(core::StepTarget(core::PageStep::kPrevious, current_page_, count)); return true;
    case VK_NEXT: GoToPage(core::StepTarget(core::PageStep::kNext, current_page_, count)); return true;
    case VK_HOME: GoToPage(core::StepTarget(core::PageStep::kFirst, current_page_, count)); return true;
    case VK_END: GoToPage(core::StepTarget(core::PageStep::kLast, current_page_, count)); return true;
  }
  return false;
}

// During a find every button is refused, ?CLOSEVIEWER included, while WM_CLOSE still reaches
// Close. Print and contents are checked again here, although MakeTools hides their buttons when
// they do not apply.
void Viewer::Tool(int index) {
  const auto tools = core::ViewerTools();
  if (index < 0 || index >= static_cast<int>(tools.size()) || find_ != nullptr) return;
  const std::string label = tools[index].label;
  const int count = start_.page_count;
  if (label == "?FIRSTPAGE") GoToPage(core::StepTarget(core::PageStep::kFirst, current_page_, count));
  if (label == "?PREVIOUSPAGE") GoToPage(core::StepTarget(core::PageStep::kPrevious, current_page_, count));
  if (label == "?NEXTPAGE") GoToPage(core::StepTarget(core::PageStep::kNext, current_page_, count));
  if (label == "?LASTPAGE") GoToPage(core::StepTarget(core::PageStep::kLast, current_page_, count));
  if (label == "?PRINTPDF" && request_.print_allowed) Print();
  if (label == "?ZOOMPAGE" && current_page_ > 0) ToggleZoom();
  if (label == "?JUMPGO") GoToEntered();
  if (label == "?FINDPAGE") FindNext();
  if (label == "?CONTENTS" && !start_.bookmarks.empty()) ShowBookmarks();
  if (label == "?ROTATEPDF") RotateAndSave();
  if (label == "?CLOSEVIEWER") Close();
}

// Runs again from Run's end and the destructor after WM_CLOSE has called it; the first test turns
// those calls into nothing.
void Viewer::Close() {
  if (!open_ && window_ == nullptr) return;
  open_ = false;
  StopFind();
  if (hooked_) RemoveWheelHook();
  hooked_ = false;
  // The picture is dropped before Remove is called on the previews it was loaded from.
  if (page_) page_->Shown().Clear();
  if (window_ != nullptr) {
    const HWND window = window_;
    // Set to null before DestroyWindow, so that Procedure gives the messages sent during the
    // destruction to the default handling and not to Handle.
    window_ = nullptr;
    DestroyWindow(window);
  }
  start_.previews.Remove();
}

// Writes to the back slot, so the picture on screen is not replaced whatever the result. A failure
// has been shown to the user by the time false is returned.
bool Viewer::RenderPreview(int target) {
  const int result = core::RenderPage(file_, target, core::BackFile(start_.previews, front_));
  if (result == 0) return true;
  ShowMessage(window_, core::RenderFailure(target, result));
  return false;
}

// False means either a refused target, with no message, or a failed render. Both leave
// current_page_ and the front slot as they were.
bool Viewer::GoToPage(int target) {
  if (!core::GoesToPage(target, current_page_, start_.page_count) || !RenderPreview(target)) return false;
  FlipAndShow(target);
  return true;
}

// The back slot must already hold the target page. Callers that want a message in zone 1 or a
// remembered match set them afterwards, since both are cleared here.
void Viewer::FlipAndShow(int target) {
  front_ = core::Flipped(front_);
  current_page_ = target;
  last_match_page_ = 0;
  Status(1, "");
  SetEntryText("?JUMPPAGE", std::to_string(current_page_));
  ShowPage();
  UpdateControls();
}

// Load comes before the layout, and the layout before the scroll position. Setting delta to 0
// keeps wheel movement gathered on the old page from acting on the new one.
void Viewer::ShowPage() {
  page_->Shown().Load(core::FrontFile(start_.previews, front_));
  LayoutPage();
  if (zoomed_) page_->SetVerticalPosition(core::kTopScroll);
  if (hooked_) {
    ThreadWheel().state.enabled = true;
    ThreadWheel().state.delta = 0;
  }
}

void Viewer::LayoutPage() {
  // WM_SIZE leads here during Open, before the first page is shown.
  if (current_page_ == 0 || area_ == nullptr) return;
  RECT client;
  GetClientRect(area_, &client);
  page_->Layout(zoomed_, {client.right, client.bottom});
}

// The page stays the same, so nothing is rendered or flipped; the front file is loaded again and
// laid out the other way. last_match_page_ survives, unlike in a page turn.
void Viewer::ToggleZoom() {
  zoomed_ = !zoomed_;
  ShowPage();
  UpdateControls();
}

void Viewer::UpdateControls() {
  const core::Navigation navigation = core::NavigationFor(current_page_, start_.page_count);
  if (current_page_ > 0) Status(0, core::PageStatus(current_page_, start_.page_count));
  EnableWindow(ToolWindow("?ZOOMPAGE"), navigation.zoom);
  SetWindowTextW(ToolWindow("?ZOOMPAGE"), Wide(core::ZoomButtonText(zoomed_)).c_str());
  SetTooltip(ToolWindow("?ZOOMPAGE"), Wide(core::ZoomButtonTooltip(zoomed_)));
  EnableWindow(ToolWindow("?FIRSTPAGE"), navigation.first);
  EnableWindow(ToolWindow("?PREVIOUSPAGE"), navigation.previous);
  EnableWindow(ToolWindow("?NEXTPAGE"), navigation.next);
  EnableWindow(ToolWindow("?LASTPAGE"), navigation.last);
}

LRESULT CALLBACK Viewer::Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* viewer = reinterpret_cast<Viewer*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // The pointer is null until WM_NCCREATE has stored it, and window_ differs while the window is
  // being created or destroyed. The default handling serves both cases.
  if (viewer == nullptr || viewer->window_ != window) return DefWindowProcW(window, message, wparam, lparam);
  return viewer->Handle(message, wparam, lparam);
}

LRESULT CALLBACK Viewer::AreaProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return DefWindowProcW(window, message, wparam, lparam);
}

LRESULT Viewer::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
      if (HIWORD(wparam) == BN_CLICKED) Tool(LOWORD(wparam) - kFirstToolId);
      if (HIWORD(wparam) == EN_CHANGE && reinterpret_cast<HWND>(lparam) == ToolWindow("?FINDTEXTC")) Status(1, "");
      return 0;
    case WM_SIZE: {
      // The status bar places itself on WM_SIZE whatever the parameters, so this comes before it
      // is measured.
      SendMessageW(status_, WM_SIZE, 0, 0);
      RECT status;
      GetWindowRect(status_, &status);
      const int toolbar = PixelsDown(core::kToolbarHeight);
      // With a client height of 600, a toolbar of 40 and a status bar of 22, the area gets 538. A
      // minimised window reports 0, and the negative result becomes 0 below.
      const int height = HIWORD(lparam) - toolbar - (status.bottom - status.top);
      MoveWindow(area_, 0, toolbar, LOWORD(lparam), height > 0 ? height : 0, TRUE);
      LayoutPage();
      return 0;
    }
    case WM_GETMINMAXINFO: {
      // The least width is the width Open asks for, so the toolbar's row is not cut off; only the
      // height has a smaller limit of its own.
      RECT outer = PixelRect(0, 0, core::kViewerWidth, core::kViewerMinimumHeight);
      AdjustWindowRectEx(&outer, WS_OVERLAPPEDWINDOW, FALSE, 0);
      reinterpret_cast<MINMAXINFO*>(lparam)->ptMinTrackSize = {outer.right - outer.left, outer.bottom - outer.top};
      return 0;
    }
    case kWheelEvent:
      if (hooked_ && ThreadWheel().state.pending) WheelStep();
      return 0;
    case kFindFinished:
      FindDone(lparam);
      return 0;
    // Answered here, because the default handling would destroy the window itself without the rest
    // of Close.
    case WM_CLOSE:
      Close();
      return 0;
  }
  return DefWindowProcW(window_, message, wparam, lparam);
}

}  // namespace vexbed::win32
