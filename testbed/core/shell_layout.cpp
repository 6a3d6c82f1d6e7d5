/*
 * Keeps the fixed content of the frame's menus, the TestBed window's tab strip and the About
 * window in constant tables, and hands them out as read-only spans. A menu reaches its items
 * through a nested span, so the item arrays stand before the menu table and live as long as the
 * program. Two functions build text at run time instead, one for a window list entry and one for
 * the support mail link.
 */
#include "core/shell_layout.h"

#include <array>

namespace vexbed::core {

namespace {

using C = MenuCommand;

constexpr char kArrangeTip[] = "Arrange multiple opened windows";

constexpr std::array kFileItems = {
    MenuItem{"?TESTBED", "Testbed Window", "testbed.ico", nullptr, C::kOpenTestBed},
    MenuItem{"?EXIT", "E&xit", "exit.ico", "Exit this application", C::kExit, true},
};
constexpr std::array kEditItems = {
    MenuItem{"?CUT", "Cu&t", "cut.ico", "Cut Selection To Clipboard", C::kCut},
    MenuItem{"?COPY", "&Copy", "copy.ico", "Copy Selection To Clipboard", C::kCopy},
    MenuItem{"?PASTE", "&Paste", "paste.ico", "Paste From Clipboard", C::kPaste},
};
constexpr std::array kWindowItems = {
    MenuItem{"?TILE", "T&ile", "tile.ico", kArrangeTip, C::kTile},
    MenuItem{"?CASCADE", "&Cascade", "cascade.ico", kArrangeTip, C::kCascade},
    MenuItem{"?ARRANGE", "&Arrange Icons", "arrange.ico", "Arrange the icons for minimized windows", C::kArrangeIcons},
};
constexpr std::array kMenus = {
    Menu{"?FILEMENU", "&File", kFileItems},
    Menu{"?EDITMENU", "&Edit", kEditItems},
    Menu{"?WINDOWMENU", "&Window", kWindowItems},
};

constexpr std::array kTabs = {
    Tab{"?OVERVIEW", "Nolvane Overview"},
    Tab{"?TAB1_BATCH", "Batch Image -> PDF"},
    Tab{"?TAB2_DATAEXTRACT", "Data Extraction"},
    Tab{"?TAB3_PDFVIEWER", "PDF Viewer"},
    Tab{"?TAB4_RETRIEVEMETA", "Retrieve PDF Metadata/Text"},
};

// Reserved names: the product has no public support address or site yet.
constexpr char kRecipient[] = "support@nolvane.example.com";
constexpr char kSubject[] = "Nolvane Support";
constexpr char kBody[] = "Nolvane support feedback/support question";

// Two columns: bold captions at x 6 and their values at x 86, the second row 13 units below the
// first (102, then 115).
constexpr std::array kCredits = {
    Credit{"?STRING1", "Made by:", {6, 102}, true},
    Credit{"?STRING5", "The Nolvane developers", {86, 102}, false},
    Credit{"?STRING2", "Compilation Date:", {6, 115}, true},
    Credit{"?STRING6", "10 November 2026", {86, 115}, false},
};

// Labels are unique only within a window: "?BUTTON1" and "?BUTTON1:3" also name TestBed buttons,
// so a lookup must stay in its own window's table.
constexpr std::array kAboutButtons = {
    AboutButton{"?BUTTON1", "Contact Us (Email)", "email.ico", {118, 136, 78, 26}, AboutCommand::kMail},
    AboutButton{"?BUTTON1:3", "Visit Us (Online)", "website.ico", {234, 136, 78, 26}, AboutCommand::kWebPage},
    AboutButton{"?CLOSE", "Close", "close.ico", {350, 136, 78, 26}, AboutCommand::kClose},
};

}  // namespace

std::span<const Menu> FrameMenus() { return kMenus; }

std::string WindowListEntry(int number, const std::string& caption) {
  return "&" + std::to_string(number) + " " + caption;
}

std::span<const Tab> TestBedTabs() { return kTabs; }
std::span<const Credit> AboutCredits() { return kCredits; }
std::span<const AboutButton> AboutButtons() { return kAboutButtons; }

std::string SupportMailRequest() {
  // The leading std::string makes each + join strings; two character arrays cannot be added.
  return std::string("mailto:") + kRecipient + "?Subject=" + kSubject + "&Body=" + kBody;
}

}  // namespace vexbed::core
