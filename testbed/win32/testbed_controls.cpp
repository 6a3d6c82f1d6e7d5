/*
 * Makes the child windows of a tab from its layout table and later shows, hides and colours them.
 * Make sends each entry through MakeOne, where MadeFor supplies the window class, style, font and
 * default height, and files the handle under its tab. It also sorts handles into the sets that
 * Colour consults when a control is about to paint.
 */
#include "win32/testbed_controls.h"

#include "win32/resource_icons.h"
#include "win32/wide_text.h"
#include "win32/window_font.h"

namespace vexbed::win32 {

namespace {

using core::ControlKind;

constexpr COLORREF kBoxColour = RGB(255, 255, 225);
constexpr COLORREF kCaptionColour = RGB(128, 0, 0);
// The heights the tables leave to the platform, in window units.
constexpr int kAutoButtonHeight = 14;
constexpr int kAutoDisplayHeight = 9;

struct Made {
  const wchar_t* window_class;
  DWORD style;
  HFONT font;
  int auto_height;
};

// The height given here counts only where the table says kAuto: a display then gets 9 units. Kinds
// without a case of their own end up as labels 11 units high.
Made MadeFor(ControlKind kind) {
  switch (kind) {
    case ControlKind::kButton: return {L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, WindowFont(), kAutoButtonHeight};
    case ControlKind::kHeading: return {L"STATIC", SS_LEFT | SS_NOPREFIX, BoldWindowFont(), 8};
    case ControlKind::kCaption: return {L"STATIC", SS_LEFT | SS_NOPREFIX, SmallWindowFont(), 6};
    case ControlKind::kDisplay:
      return {L"EDIT", ES_READONLY | ES_AUTOHSCROLL, SmallWindowFont(), kAutoDisplayHeight};
    case ControlKind::kBox: return {L"STATIC", SS_LEFT, WindowFont(), 0};
    case ControlKind::kLabel: break;
  }
  return {L"STATIC", SS_LEFT | SS_NOPREFIX, WindowFont(), 11};
}

// Only the top left corner of `inner` decides. The right and bottom edges are outside: a box at x
// 10 with width 100 takes in x from 10 up to, but not including, 110.
bool Inside(const core::PlacedControl& inner, const core::PlacedControl& box) {
  return inner.x >= box.x && inner.y >= box.y && inner.x < box.x + box.width &&
         inner.y < box.y + box.height;
}

}  // namespace

TestBedControls::TestBedControls() : box_brush_(CreateSolidBrush(kBoxColour)) {}

TestBedControls::~TestBedControls() { DeleteObject(box_brush_); }

HWND TestBedControls::MakeOne(HWND window, const core::PlacedControl& placed) {
  const Made made = MadeFor(placed.kind);
  const int width = placed.width == core::kAuto ? PixelsAcross(88) : PixelsAcross(placed.width);
  const int height = PixelsDown(placed.height == core::kAuto ? made.auto_height : placed.height);
  const HWND control =
      CreateWindowExW(0, made.window_class, Wide(placed.text).c_str(),
                      WS_CHILD | WS_CLIPSIBLINGS | made.style, PixelsAcross(placed.x),
                      PixelsDown(placed.y), width, height, window,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(ControlId(placed.label))),
                      GetModuleHandleW(nullptr), nullptr);
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(made.font), FALSE);
  if (placed.icon != nullptr) {
    SendMessageW(control, BM_SETIMAGE, IMAGE_ICON,
                 reinterpret_cast<LPARAM>(ResourceIcon(Wide(placed.icon).c_str(), kButtonIconSide)));
  }
  return control;
}

// Controls are created without WS_VISIBLE, so they stay hidden until ShowTab reaches them.
void TestBedControls::Make(HWND window, TestBedTab tab, bool shown) {
  const auto controls = TabControls(tab);
  for (const core::PlacedControl& placed : controls) {
    const HWND control = MakeOne(window, placed);
    tabs_[tab].push_back(control);
    if (placed.kind == ControlKind::kCaption) captions_.insert(control);
    if (placed.kind == ControlKind::kBox) {
      boxes_.insert(control);
      // Boxes go to the bottom of the z-order, so the controls placed on them are not covered.
      SetWindowPos(control, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
      continue;
    }
    // Compared with the whole table, not just the entries already made, so a box may come after
    // the controls that lie on it.
    for (const core::PlacedControl& box : controls) {
      if (box.kind == ControlKind::kBox && Inside(placed, box)) on_box_.insert(control);
    }
  }
  if (shown) ShowTab(tab);
}

void TestBedControls::ShowTab(TestBedTab shown) {
  for (int tab = 0; tab < kTabCount; ++tab) {
    // SW_SHOWNA shows a control without activating it.
    for (HWND control : tabs_[tab]) ShowWindow(control, tab == shown ? SW_SHOWNA : SW_HIDE);
  }
}

HBRUSH TestBedControls::Colour(HWND control, HDC dc) const {
  // Set on the DC even if nullptr is returned below, as for a caption that lies on no box.
  if (captions_.count(control) != 0) SetTextColor(dc, kCaptionColour);
  if (boxes_.count(control) == 0 && on_box_.count(control) == 0) return nullptr;
  // The text background must match the brush, or the letters would stand on strips of another
  // colour. The brush stays owned by this object, and the caller must not delete it.
  SetBkColor(dc, kBoxColour);
  return box_brush_;
}

}  // namespace vexbed::win32
