// The frame's menus at work from outside: the Window menu listing the open
// children and bringing each forward, Tile, Cascade and Arrange Icons moving
// them through the MDI client, the resizable children kept no smaller than
// designed, and the Edit menu's Cut, Copy and Paste on the focused edit
// control of the active TestBed.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "core/shell_layout.h"
#include "core/testbed_controls.h"
#include "core/window_arrangement.h"
#include "sample_folder.h"
#include "vexbed_process.h"
#include "win32/command_ids.h"
#include "win32/control_ids.h"
#include "win32/wide_text.h"
#include "win32/window_font.h"

namespace vexbed::driver {
namespace {

using core::MenuCommand;
using win32::CommandId;

struct Place {
  int left, top, width, height;
  bool operator==(const Place&) const = default;
};

void PrintTo(const Place& place, std::ostream* out) {
  *out << place.left << "," << place.top << " " << place.width << "x" << place.height;
}

HWND ActiveChild(const VexbedProcess& vexbed) {
  return reinterpret_cast<HWND>(SendMessageW(vexbed.Client(), WM_MDIGETACTIVE, 0, 0));
}

// A child's window rectangle in the MDI client's client area.
Place PlaceOf(const VexbedProcess& vexbed, HWND child) {
  RECT rect{};
  GetWindowRect(child, &rect);
  MapWindowPoints(nullptr, vexbed.Client(), reinterpret_cast<POINT*>(&rect), 2);
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

SIZE ClientArea(const VexbedProcess& vexbed) {
  RECT client{};
  GetClientRect(vexbed.Client(), &client);
  return {client.right, client.bottom};
}

// The client's children from the top of the Z order down.
std::vector<HWND> ZOrder(const VexbedProcess& vexbed) {
  std::vector<HWND> children;
  for (HWND child = GetWindow(vexbed.Client(), GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    if (GetWindow(child, GW_OWNER) == nullptr) children.push_back(child);
  }
  return children;
}

// The outer size of a child whose client area has its designed size.
SIZE LeastSize(HWND child, core::Size designed) {
  RECT outer = win32::PixelRect(0, 0, designed.width, designed.height);
  AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongW(child, GWL_STYLE)), FALSE, WS_EX_MDICHILD);
  return {outer.right - outer.left, outer.bottom - outer.top};
}

core::Size DesignedSize(HWND child) {
  if (TextOf(child) == kAboutCaption) return core::kAboutSize;
  return {core::kTestBedWidth, core::kTestBedHeight};
}

// The frame as it opens, with its TestBed and an About window over it.
class FrameChildren : public testing::Test {
 protected:
  void SetUp() override {
    testbed_ = vexbed_.WaitForChildren(kTestBedCaption, 1).at(0);
    ASSERT_TRUE(WaitUntil([this] { return IsWindowVisible(testbed_) != FALSE; }));
    vexbed_.ChooseAndWait(win32::kCommandAbout);
    about_ = vexbed_.Children(kAboutCaption).at(0);
  }
  void TearDown() override { EXPECT_EQ(vexbed_.CloseAndWait(), 0u); }

  SampleFolder folder_;
  VexbedProcess vexbed_{folder_.Path()};
  HWND testbed_ = nullptr;
  HWND about_ = nullptr;
};

// Vertical tiling sets the children side by side, in the order the system
// takes them, each in a column of the client's full height; a child the
// column is too narrow for keeps its least width.
TEST_F(FrameChildren, TileSetsTheChildrenSideBySide) {
  const SIZE area = ClientArea(vexbed_);
  const int column = area.cx / 2;
  const std::vector<int> columns{0, column};
  vexbed_.Choose(CommandId(MenuCommand::kTile));
  std::vector<int> lefts;
  WaitUntil([&] {
    lefts = {PlaceOf(vexbed_, testbed_).left, PlaceOf(vexbed_, about_).left};
    std::sort(lefts.begin(), lefts.end());
    return lefts == columns;
  });
  EXPECT_EQ(lefts, columns);
  for (HWND child : {testbed_, about_}) {
    const SIZE least = LeastSize(child, DesignedSize(child));
    const Place place = PlaceOf(vexbed_, child);
    EXPECT_EQ(place.top, 0);
    EXPECT_EQ(place.width, std::max<int>(column, least.cx));
    EXPECT_EQ(place.height, area.cy);
  }
}

// Cascading sets the children one step further down and right each, from
// the bottom of the Z order, the first at the client's corner. The step is
// the system's: under Wine a caption and the frame's edge less one pixel.
TEST_F(FrameChildren, CascadeStaircasesTheChildrenFromTheClientsCorner) {
  vexbed_.Choose(CommandId(MenuCommand::kTile));
  ASSERT_TRUE(WaitUntil([&] { return PlaceOf(vexbed_, testbed_).top == 0 && PlaceOf(vexbed_, about_).top == 0; }));
  std::vector<HWND> children = ZOrder(vexbed_);
  std::reverse(children.begin(), children.end());
  const SIZE area = ClientArea(vexbed_);
  const int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME) - 1;
  const std::vector<core::Point> corners =
      core::CascadePlaces(static_cast<int>(children.size()), {0, 0, area.cx, area.cy}, step);
  vexbed_.Choose(CommandId(MenuCommand::kCascade));
  std::vector<core::Point> seen;
  WaitUntil([&] {
    seen.clear();
    for (HWND child : children) {
      const Place place = PlaceOf(vexbed_, child);
      seen.push_back({place.left, place.top});
    }
    return seen == corners;
  });
  ASSERT_EQ(seen.size(), corners.size());
  for (std::size_t index = 0; index < corners.size(); ++index) {
    SCOPED_TRACE(index);
    EXPECT_EQ(seen[index].x, corners[index].x);
    EXPECT_EQ(seen[index].y, corners[index].y);
  }
}

// Minimised children moved away are lined up again along the client's
// bottom edge, from its left, side by side.
TEST_F(FrameChildren, ArrangeIconsLinesTheMinimisedChildrenUpAtTheBottom) {
  const HWND children[] = {testbed_, about_};
  for (HWND child : children) PostMessageW(child, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  ASSERT_TRUE(WaitUntil([&] { return IsIconic(testbed_) && IsIconic(about_); }));
  const SIZE area = ClientArea(vexbed_);
  const int away = area.cy / 3;
  for (HWND child : children) {
    SetWindowPos(child, nullptr, area.cx / 3, away, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  vexbed_.Choose(CommandId(MenuCommand::kArrangeIcons));
  ASSERT_TRUE(WaitUntil([&] { return PlaceOf(vexbed_, testbed_).top != away && PlaceOf(vexbed_, about_).top != away; }));
  std::vector<Place> icons{PlaceOf(vexbed_, testbed_), PlaceOf(vexbed_, about_)};
  std::sort(icons.begin(), icons.end(), [](const Place& a, const Place& b) { return a.left < b.left; });
  SCOPED_TRACE(testing::PrintToString(icons));
  EXPECT_EQ(icons[0].top, icons[1].top);
  EXPECT_LE(icons[0].top + icons[0].height, area.cy);
  EXPECT_GT(icons[0].top + icons[0].height, area.cy - GetSystemMetrics(SM_CYMINSPACING));
  EXPECT_LT(icons[0].left, GetSystemMetrics(SM_CXMINSPACING));
  EXPECT_GE(icons[1].left, icons[0].left + icons[0].width);
}

// The window's resizer keeps a resizable child no smaller than designed.
TEST_F(FrameChildren, NoChildCanBeMadeSmallerThanDesigned) {
  for (HWND child : {testbed_, about_}) {
    const core::Size designed = DesignedSize(child);
    SCOPED_TRACE(designed.width);
    const SIZE least = LeastSize(child, designed);
    SetWindowPos(child, nullptr, 0, 0, least.cx / 2, least.cy / 2, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    const Place place = PlaceOf(vexbed_, child);
    EXPECT_EQ(place.width, least.cx);
    EXPECT_EQ(place.height, least.cy);
  }
}

// The position of the Window menu on the frame's menu bar.
int WindowMenuPosition() {
  const auto menus = core::FrameMenus();
  const auto found = std::find_if(menus.begin(), menus.end(),
                                  [](const core::Menu& menu) { return std::strcmp(menu.label, "?WINDOWMENU") == 0; });
  return static_cast<int>(found - menus.begin());
}

// The entries the MDI client lists after the Window menu's own items.
std::vector<std::string> WindowListEntries(HWND frame) {
  const HMENU menu = GetSubMenu(GetMenu(frame), WindowMenuPosition());
  std::vector<std::string> entries;
  for (int position = 0; position < GetMenuItemCount(menu); ++position) {
    if (GetMenuItemID(menu, position) < win32::kFirstWindowListId) continue;
    wchar_t text[128] = {};
    GetMenuStringW(menu, position, text, 128, MF_BYPOSITION);
    entries.push_back(win32::Utf8(text));
  }
  return entries;
}

TEST(Frame, TheWindowMenuListsTheOpenChildrenAndBringsEachForward) {
  const SampleFolder folder;
  VexbedProcess vexbed(folder.Path());
  std::vector<HWND> opened{vexbed.WaitForChildren(kTestBedCaption, 1).at(0)};
  ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(opened[0]) != FALSE; }));
  vexbed.ChooseAndWait(win32::kCommandTestBed);
  for (HWND testbed : vexbed.Children(kTestBedCaption)) {
    if (testbed != opened[0]) opened.push_back(testbed);
  }
  vexbed.ChooseAndWait(win32::kCommandAbout);
  opened.push_back(vexbed.Children(kAboutCaption).at(0));
  ASSERT_EQ(opened.size(), 3u);

  // Wine keeps a menu in the process that made it: another process reads no
  // items of it (GetMenuItemCount answers -1), so there the list is checked
  // through its entries' commands alone.
  if (GetMenuItemCount(GetMenu(vexbed.Frame())) >= 0) {
    const std::vector<std::string> expected{core::WindowListEntry(1, core::kTestBedCaption),
                                            core::WindowListEntry(2, core::kTestBedCaption),
                                            core::WindowListEntry(3, core::kAboutCaption)};
    EXPECT_EQ(WindowListEntries(vexbed.Frame()), expected);
  }
  for (std::size_t index = 0; index < opened.size(); ++index) {
    SCOPED_TRACE(index);
    vexbed.Choose(win32::kFirstWindowListId + static_cast<unsigned>(index));
    EXPECT_TRUE(WaitUntil([&] { return ActiveChild(vexbed) == opened[index]; }));
  }

  // A closed child leaves the list; the ones after it move up.
  PostMessageW(opened[1], WM_SYSCOMMAND, SC_CLOSE, 0);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(opened[1]); }));
  opened.erase(opened.begin() + 1);
  vexbed.Choose(win32::kFirstWindowListId);
  ASSERT_TRUE(WaitUntil([&] { return ActiveChild(vexbed) == opened[0]; }));
  vexbed.Choose(win32::kFirstWindowListId + 1);
  EXPECT_TRUE(WaitUntil([&] { return ActiveChild(vexbed) == opened[1]; }));
  EXPECT_EQ(vexbed.CloseAndWait(), 0u);
}

std::wstring ClipboardText() {
  std::wstring text;
  if (!OpenClipboard(nullptr)) return text;
  if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    text = static_cast<const wchar_t*>(GlobalLock(data));
    GlobalUnlock(data);
  }
  CloseClipboard();
  return text;
}

void EmptyTheClipboard() {
  if (!OpenClipboard(nullptr)) return;
  EmptyClipboard();
  CloseClipboard();
}

HWND FocusOf(HWND window) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  GetGUIThreadInfo(ThreadOf(window), &info);
  return info.hwndFocus;
}

// A TestBed's page number, the edit the Edit menu works on: brought forward
// through the Window menu, its tab shown, clicked into, its text selected.
class PageNumber {
 public:
  PageNumber(const VexbedProcess& vexbed, HWND testbed)
      : vexbed_(vexbed), testbed_(testbed), edit_(GetDlgItem(testbed, win32::kPageNumberId)) {}

  HWND Edit() const { return edit_; }

  void Focus() const {
    // Waited for, so that the frame has made it the active child, with the
    // focus, before the click.
    vexbed_.ChooseAndWait(static_cast<unsigned>(GetWindowLongPtrW(testbed_, GWLP_ID)));
    ASSERT_EQ(ActiveChild(vexbed_), testbed_);
    // The tab control selects the tab it is told to focus and says so; Wine's
    // does so only once it has a focused tab, which the first call gives it.
    const HWND sheet = GetDlgItem(testbed_, win32::kSheetId);
    SendMessageW(sheet, TCM_SETCURFOCUS, win32::kBatchTab, 0);
    SendMessageW(sheet, TCM_SETCURFOCUS, win32::kExtractionTab, 0);
    ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(edit_) != FALSE; }));
    PostMessageW(edit_, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    PostMessageW(edit_, WM_LBUTTONUP, 0, 0);
    ASSERT_TRUE(WaitUntil([&] { return FocusOf(testbed_) == edit_; }));
  }

  void Select(const wchar_t* text) const {
    SendMessageW(edit_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
    SendMessageW(edit_, EM_SETSEL, 0, -1);
  }

 private:
  const VexbedProcess& vexbed_;
  HWND testbed_;
  HWND edit_;
};

TEST(Frame, TheEditMenuCutsCopiesAndPastesInTheFocusedEditOfTheActiveTestBed) {
  const SampleFolder folder;
  VexbedProcess vexbed(folder.Path());
  const HWND first = vexbed.WaitForChildren(kTestBedCaption, 1).at(0);
  ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(first) != FALSE; }));
  vexbed.ChooseAndWait(win32::kCommandTestBed);
  const std::vector<HWND> testbeds = vexbed.Children(kTestBedCaption);
  ASSERT_EQ(testbeds.size(), 2u);
  const HWND second = testbeds[0] == first ? testbeds[1] : testbeds[0];
  ASSERT_TRUE(IsWindowVisible(second));
  const PageNumber one(vexbed, first);
  const PageNumber two(vexbed, second);

  EmptyTheClipboard();
  one.Focus();
  one.Select(L"1234");
  vexbed.Choose(CommandId(MenuCommand::kCopy));
  ASSERT_TRUE(WaitUntil([] { return ClipboardText() == L"1234"; }));
  EXPECT_EQ(TextOf(one.Edit()), L"1234");

  two.Focus();
  two.Select(L"0");
  vexbed.Choose(CommandId(MenuCommand::kPaste));
  EXPECT_TRUE(WaitUntil([&] { return TextOf(two.Edit()) == L"1234"; })) << win32::Utf8(TextOf(two.Edit()));
  two.Select(L"98765");
  vexbed.Choose(CommandId(MenuCommand::kCut));
  EXPECT_TRUE(WaitUntil([&] { return TextOf(two.Edit()).empty(); })) << win32::Utf8(TextOf(two.Edit()));
  EXPECT_EQ(ClipboardText(), L"98765");
  EXPECT_EQ(TextOf(one.Edit()), L"1234");

  one.Focus();
  SendMessageW(one.Edit(), EM_SETSEL, 0, -1);
  vexbed.Choose(CommandId(MenuCommand::kPaste));
  EXPECT_TRUE(WaitUntil([&] { return TextOf(one.Edit()) == L"98765"; })) << win32::Utf8(TextOf(one.Edit()));
  EXPECT_TRUE(TextOf(two.Edit()).empty());
  EXPECT_EQ(vexbed.CloseAndWait(), 0u);
}

}  // namespace
}  // namespace vexbed::driver
