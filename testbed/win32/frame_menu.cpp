/*
 * Builds the frame's menu bar from the core's menu tables and looks up tooltips in the same
 * tables. Each item's id comes from CommandId, which ties the menu to the frame's command handling
 * and to MenuTooltip.
 */
#include "win32/frame_menu.h"

#include <string_view>

#include "core/shell_layout.h"
#include "win32/command_ids.h"
#include "win32/resource_icons.h"
#include "win32/wide_text.h"

namespace vexbed::win32 {

namespace {

// The menu the MDI client lists the open children in.
constexpr std::string_view kWindowMenuLabel = "?WINDOWMENU";

void AddItem(HMENU menu, const core::MenuItem& item) {
  if (item.separator_before) AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  const unsigned id = CommandId(item.command);
  AppendMenuW(menu, MF_STRING, id, Wide(item.text).c_str());
  if (item.icon == nullptr) return;
  MENUITEMINFOW picture{};
  picture.cbSize = sizeof picture;
  picture.fMask = MIIM_BITMAP;
  picture.hbmpItem = MenuPicture(Wide(item.icon).c_str());
  // Set by id, so the item must have been appended; without a picture it keeps its text alone.
  if (picture.hbmpItem != nullptr) SetMenuItemInfoW(menu, id, FALSE, &picture);
}

}  // namespace

FrameMenu MakeFrameMenu() {
  // window_menu stays null unless a menu carries kWindowMenuLabel. Popups appended to the bar are
  // destroyed with it.
  FrameMenu made{CreateMenu(), nullptr};
  for (const core::Menu& menu : core::FrameMenus()) {
    const HMENU popup = CreatePopupMenu();
    for (const core::MenuItem& item : menu.items) AddItem(popup, item);
    AppendMenuW(made.bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), Wide(menu.text).c_str());
    if (std::string_view(menu.label) == kWindowMenuLabel) made.window_menu = popup;
  }
  AppendMenuW(made.bar, MF_STRING, CommandId(core::kAboutItem.command), Wide(core::kAboutItem.text).c_str());
  return made;
}

// Searches the items of FrameMenus only; kAboutItem is not looked at.
std::wstring MenuTooltip(unsigned command) {
  for (const core::Menu& menu : core::FrameMenus()) {
    for (const core::MenuItem& item : menu.items) {
      if (CommandId(item.command) == command && item.tooltip != nullptr) return Wide(item.tooltip);
    }
  }
  return {};
}

}  // namespace vexbed::win32
