/*
 * Fills an MDI child with a picture, a group of credits and icon buttons, the last two made from
 * the core's tables. ChildWindow drives it: its WM_CREATE calls Build, and a control's WM_COMMAND
 * reaches Command. Build numbers the buttons in table order from kFirstAboutButtonId and Command
 * turns the id back into a table index, so both must use the same table in the same order.
 */
#include "win32/about_window.h"

#include <shellapi.h>

#include <memory>

#include "core/shell_layout.h"
#include "core/window_placement.h"
#include "win32/child_window.h"
#include "win32/window_thread.h"
#include "win32/resource_icons.h"
#include "win32/wide_text.h"
#include "win32/window_font.h"

namespace vexbed::win32 {

namespace {

constexpr COLORREF kBackground = RGB(235, 242, 248);
// The credits' texts are one line high and end at the group's edge.
constexpr int kCreditHeightUnits = 10;
constexpr int kCreditWidthUnits = 80;

// Whatever the shell answers is dropped: no message when no mail program
// or browser responds.
void OpenWithShell(const std::string& target) {
  ShellExecuteW(nullptr, L"open", Wide(target).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

class AboutWindow : public ChildWindow {
 public:
  // Resizable, but Resized is not overridden, so the controls keep their places when the window
  // grows.
  AboutWindow()
      : ChildWindow({core::kAboutSection, Wide(core::kAboutCaption), core::kAboutSize.width, core::kAboutSize.height,
                     true, kBackground, LoadIconW(nullptr, IDI_WINLOGO)}) {}

 private:
  void Build() override {
    const core::Rect& picture_units = core::kAboutPictureUnits;
    const HWND picture = AddControl(L"STATIC", L"", SS_BITMAP | SS_REALSIZECONTROL, kAboutPictureId,
                                    picture_units);
    // LR_SHARED leaves the bitmap in the system's care, so the window must not delete it.
    const HANDLE logo = LoadImageW(GetModuleHandleW(nullptr), L"LOGO", IMAGE_BITMAP, 0, 0, LR_SHARED);
    SendMessageW(picture, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(logo));
    AddControl(L"BUTTON", L"", BS_GROUPBOX, kAboutGroupId, core::kAboutGroupUnits);
    // Credits count up from 10 and buttons from 20, so an eleventh credit would take the first
    // button's id.
    int id = kFirstCreditId;
    for (const core::Credit& credit : core::AboutCredits()) {
      AddControl(L"STATIC", Wide(credit.text), SS_LEFT | SS_NOPREFIX, id++,
                 {credit.units.x, credit.units.y, kCreditWidthUnits, kCreditHeightUnits},
                 credit.bold ? BoldWindowFont() : WindowFont());
    }
    id = kFirstAboutButtonId;
    for (const core::AboutButton& button : core::AboutButtons()) {
      const HWND made = AddControl(L"BUTTON", Wide(button.text), BS_PUSHBUTTON | WS_TABSTOP, id++,
                                   button.units);
      SendMessageW(made, BM_SETIMAGE, IMAGE_ICON,
                   reinterpret_cast<LPARAM>(ResourceIcon(Wide(button.icon).c_str(), kButtonIconSide)));
    }
  }

  bool Command(int id, int code, HWND) override {
    const auto buttons = core::AboutButtons();
    const int index = id - kFirstAboutButtonId;
    // Id 21 gives index 1; ids below 20 give a negative index and are refused before the table is
    // read.
    if (code != BN_CLICKED || index < 0 || index >= static_cast<int>(buttons.size())) return false;
    switch (buttons[index].command) {
      case core::AboutCommand::kMail: OpenWithShell(core::SupportMailRequest()); break;
      case core::AboutCommand::kWebPage: OpenWithShell(core::kMakerWebPage); break;
      // Posted, so the button's click handling has returned before the window is destroyed.
      case core::AboutCommand::kClose: PostMessageW(Handle(), WM_CLOSE, 0, 0); break;
    }
    return true;
  }
};

}  // namespace

WindowState OpenAbout(HWND mdi_client) {
  return ChildWindow::Open(mdi_client, std::make_shared<AboutWindow>());
}

}  // namespace vexbed::win32
