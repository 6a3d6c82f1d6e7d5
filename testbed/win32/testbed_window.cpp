/*
 * Builds the TestBed window and carries out its button presses. Build makes the tab control, the
 * controls of each tab and the page spin; afterwards ShowTab decides what is visible and Resized
 * what moves or grows. A press arrives in Command as a control id, is turned back into its label,
 * and Press looks that label up in the core tables to run what belongs to it. Paths are fixed when
 * the object is constructed, from the current folder, while Found is asked again at each press.
 */
#include "win32/testbed_window.h"

#include <commctrl.h>

#include <cstring>
#include <memory>

#include "core/extraction_actions.h"
#include "core/overview_text.h"
#include "core/sample_paths.h"
#include "core/shell_layout.h"
#include "core/testbed_controls.h"
#include "core/viewer_tab.h"
#include "core/window_placement.h"
#include "win32/child_window.h"
#include "win32/window_thread.h"
#include "win32/control_ids.h"
#include "win32/message_box.h"
#include "win32/resource_icons.h"
#include "win32/testbed_controls.h"
#include "win32/viewer_window.h"
#include "win32/wide_text.h"
#include "win32/window_font.h"

namespace vexbed::win32 {

namespace {

constexpr COLORREF kBackground = RGB(224, 224, 224);
constexpr int kSpinWidthUnits = 40;
constexpr int kSpinHeightUnits = 12;

// The current folder in short (8.3) form, as UTF-8.
std::string ShortCurrentFolder() {
  // With no buffer the call answers the size including the closing null, with one the length
  // without it. For C:\Demo that is 8 and then 7, so the resize cuts the null off.
  const DWORD units = GetCurrentDirectoryW(0, nullptr);
  std::wstring folder(units, L'\0');
  folder.resize(GetCurrentDirectoryW(units, folder.data()));
  const DWORD short_units = GetShortPathNameW(folder.c_str(), nullptr, 0);
  // No short form could be had for the path, so the long one serves.
  if (short_units == 0) return Utf8(folder);
  std::wstring short_form(short_units, L'\0');
  short_form.resize(GetShortPathNameW(folder.c_str(), short_form.data(), short_units));
  return Utf8(short_form);
}

class TestBedWindow : public ChildWindow {
 public:
  TestBedWindow()
      : ChildWindow({core::kTestBedSection, Wide(core::kTestBedCaption), core::kTestBedWidth, core::kTestBedHeight, true,
                     kBackground, ResourceIcon(Wide(core::kTestBedIcon).c_str(), GetSystemMetrics(SM_CXSMICON))}),
        paths_(core::SamplePaths::In(ShortCurrentFolder())) {}

 private:
  void Build() override {
    sheet_ = AddControl(WC_TABCONTROLW, L"", WS_CLIPSIBLINGS | WS_TABSTOP, kSheetId, core::kSheetUnits);
    int position = 0;
    // The tabs must come in the order of the TestBedTab values, because the selected index is cast
    // straight to that type when the tab changes.
    for (const core::Tab& tab : core::TestBedTabs()) {
      const std::wstring text = Wide(tab.text);
      TCITEMW item{};
      item.mask = TCIF_TEXT;
      item.pszText = const_cast<wchar_t*>(text.c_str());
      SendMessageW(sheet_, TCM_INSERTITEMW, position++, reinterpret_cast<LPARAM>(&item));
    }
    const core::PlacedButton& ok = core::kTestBedClose;
    close_ = AddControl(L"BUTTON", Wide(ok.text), BS_DEFPUSHBUTTON | WS_TABSTOP, kCloseId, ok.units);
    SendMessageW(close_, BM_SETIMAGE, IMAGE_ICON,
                 reinterpret_cast<LPARAM>(ResourceIcon(Wide(ok.icon).c_str(), kButtonIconSide)));
    overview_ = AddControl(L"EDIT", Wide(core::OverviewText()),
                           ES_MULTILINE | ES_READONLY | WS_VSCROLL | WS_CLIPSIBLINGS, kOverviewTextId,
                           core::kOverviewUnits);
    // The tabs from kBatchTab on come from the layout tables; the overview text above is a control
    // of its own, outside controls_.
    for (int tab = kBatchTab; tab < kTabCount; ++tab) controls_.Make(Handle(), static_cast<TestBedTab>(tab), false);
    MakePageNumber();
    ShowPaths();
    ShowTab(kOverviewTab);
    // Has to follow the making of the tabs: Make sends its boxes to the bottom, and the tab
    // control must go below them or it would cover them.
    SetWindowPos(sheet_, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // Taken last, as the size from which Resized measures growth; until then its zero width keeps
    // Resized from moving controls.
    designed_ = ClientSize();
  }

  void MakePageNumber() {
    const core::Point at = core::kPageSpinUnits;
    page_number_ = AddControl(L"EDIT", std::to_wstring(core::kPageSpinStart),
                              WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL | WS_CLIPSIBLINGS, kPageNumberId,
                              {at.x, at.y, kSpinWidthUnits, kSpinHeightUnits});
    // Made without a size, since UDS_ALIGNRIGHT places the spin at the right edge of its buddy
    // once that is set.
    spin_ = CreateWindowExW(0, UPDOWN_CLASSW, nullptr,
                            WS_CHILD | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS,
                            0, 0, 0, 0, Handle(),
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(kPageNumberSpinId)),
                            GetModuleHandleW(nullptr), nullptr);
    // Buddy, range and position go in this order: UDS_SETBUDDYINT needs the buddy to write the
    // number into, and a position outside the current range would be clamped.
    SendMessageW(spin_, UDM_SETBUDDY, reinterpret_cast<WPARAM>(page_number_), 0);
    SendMessageW(spin_, UDM_SETRANGE32, core::kPageSpinLowest, core::kPageSpinHighest);
    SendMessageW(spin_, UDM_SETPOS32, 0, core::kPageSpinStart);
  }

  void ShowPaths() {
    for (const core::PathDisplay& display : core::PathDisplays()) {
      // display.path is a pointer to a member of SamplePaths, so each entry of the table names the
      // path it shows.
      SetDlgItemTextW(Handle(), ControlId(display.label), Wide(paths_.*display.path).c_str());
    }
  }

  SIZE ClientSize() const {
    RECT client;
    GetClientRect(Handle(), &client);
    return {client.right, client.bottom};
  }

  // The overview text, the page number and its spin are not in controls_, so they are switched
  // here beside it.
  void ShowTab(TestBedTab tab) {
    controls_.ShowTab(tab);
    ShowWindow(overview_, tab == kOverviewTab ? SW_SHOWNA : SW_HIDE);
    ShowWindow(page_number_, tab == kExtractionTab ? SW_SHOWNA : SW_HIDE);
    ShowWindow(spin_, tab == kExtractionTab ? SW_SHOWNA : SW_HIDE);
  }

  // Works from the designed units each time, not from the present place, so repeated resizing adds
  // up no error. With a window 100 pixels wider than designed, a growing control gets 100 more in
  // width, while another moves 100 to the right. Negative growth shrinks or moves back in the same
  // way.
  void Move(HWND control, const core::Rect& units, int grow_x, int grow_y, bool grows) {
    const RECT place = PixelRect(units);
    const int width = place.right - place.left;
    const int height = place.bottom - place.top;
    if (grows) {
      MoveWindow(control, place.left, place.top, width + grow_x, height + grow_y, TRUE);
    } else {
      MoveWindow(control, place.left + grow_x, place.top + grow_y, width, height, TRUE);
    }
  }

  // The tab control and the overview text grow with the window, OK keeps to
  // its bottom right corner; every other control keeps its size and place.
  void Resized(int width, int height) override {
    // Sizes reported before Build has finished have no designed size to compare with.
    if (designed_.cx == 0) return;
    const int grow_x = width - designed_.cx;
    const int grow_y = height - designed_.cy;
    Move(sheet_, core::kSheetUnits, grow_x, grow_y, true);
    Move(overview_, core::kOverviewUnits, grow_x, grow_y, true);
    Move(close_, core::kTestBedClose.units, grow_x, grow_y, false);
  }

  // Every press runs its exports here, on the window's own thread; the
  // window takes no input until its messages have been answered.
  bool Command(int id, int code, HWND) override {
    // Other notifications, such as those of the edit controls, come by the same way and are left
    // to the base.
    if (code != BN_CLICKED) return false;
    if (id == kCloseId) {
      // Posted, so that the button's own click handling is over before the window closes.
      PostMessageW(Handle(), WM_CLOSE, 0, 0);
      return true;
    }
    const char* label = ControlLabel(id);
    if (label == nullptr) return false;
    const Busy busy(*this);
    // Message boxes and the viewer run message loops on this thread; with the window disabled, no
    // second press can start within the first. Locals go in reverse order, so the window is
    // enabled again before `busy` ends.
    const WindowBlock block(Handle());
    const HCURSOR cursor = SetCursor(LoadCursorW(nullptr, IDC_WAIT));
    Press(label);
    SetCursor(cursor);
    return true;
  }

  // Goes through each of the tables without stopping at a match, so a label found in more than one
  // runs each action in turn. An unknown label does nothing.
  void Press(const char* label) {
    for (const core::ActionButton& button : core::ActionButtons()) {
      if (std::strcmp(button.label, label) == 0) ShowMessages(Handle(), button.action(paths_.Found()));
    }
    if (std::strcmp(label, core::kSelectedPageButton) == 0) ExtractSelectedPage();
    for (const core::ViewerButton& button : core::ViewerButtons()) {
      if (std::strcmp(button.label, label) == 0) PressViewer(button);
    }
  }

  // The spin's content is taken in before the work, and set back after it
  // in every case.
  void ExtractSelectedPage() {
    BOOL valid = FALSE;
    const int page = static_cast<int>(SendMessageW(spin_, UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(&valid)));
    ShowMessages(Handle(), core::ExtractSelectedPageToJpg(paths_.Found(), page));
    // Setting the spin also rewrites the number in the edit, its buddy.
    SendMessageW(spin_, UDM_SETPOS32, 0, core::kPageSpinStart);
  }

  void PressViewer(const core::ViewerButton& button) {
    const core::ViewerPress press = core::PressViewerButton(button, paths_.Found());
    // Message and request are each optional. With both present, the box has to be answered before
    // the viewer opens.
    if (press.message) ShowMessage(Handle(), *press.message);
    if (press.request) RunViewer(Handle(), *press.request);
  }

  // An open viewer closes with its window, previews and all.
  void Closing() override { CloseThreadViewer(); }

  bool Other(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) override {
    switch (message) {
      case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(lparam);
        // Only a change of tab on this tab control is handled; the spin, for one, sends
        // notifications here too.
        if (header->hwndFrom != sheet_ || header->code != TCN_SELCHANGE) return false;
        ShowTab(static_cast<TestBedTab>(SendMessageW(sheet_, TCM_GETCURSEL, 0, 0)));
        result = 0;
        return true;
      }
      // Read-only edits ask for their colours by this message as well as statics, so the path
      // displays pass through here too.
      case WM_CTLCOLORSTATIC: {
        const HBRUSH brush = controls_.Colour(reinterpret_cast<HWND>(lparam), reinterpret_cast<HDC>(wparam));
        // No colour of its own: the control is left to the base class.
        if (brush == nullptr) return false;
        result = reinterpret_cast<LRESULT>(brush);
        return true;
      }
    }
    return false;
  }

  core::SamplePaths paths_;
  TestBedControls controls_;
  HWND sheet_ = nullptr;
  HWND close_ = nullptr;
  HWND overview_ = nullptr;
  HWND page_number_ = nullptr;
  HWND spin_ = nullptr;
  // Client size at the end of Build, zero before.
  SIZE designed_{};
};

}  // namespace

WindowState OpenTestBed(HWND mdi_client) {
  return ChildWindow::Open(mdi_client, std::make_shared<TestBedWindow>());
}

}  // namespace vexbed::win32
