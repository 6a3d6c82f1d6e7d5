// The frame and its child windows as data: the frame's caption, size and
// menus (each item's command for the front end to route), the TestBed
// window's caption, sheet, tabs, OK button, Overview box and page spin, and
// the About window's picture, credits and buttons. Sizes and places are in
// window units from the window's top left.
#pragma once

#include <span>
#include <string>

#include "core/geometry.h"

namespace vexbed::core {

// The frame.
inline constexpr char kFrameCaption[] = "Nolvane for Clarion Demo 1.0";
inline constexpr char kFrameIcon[] = "pdf.ico";
inline constexpr Size kFrameSize{505, 318};

enum class MenuCommand { kOpenTestBed, kExit, kCut, kCopy, kPaste, kTile, kCascade, kArrangeIcons, kAbout };

struct MenuItem {
  const char* label;    // "?TESTBED" and so on
  const char* text;     // "&" marks the mnemonic
  const char* icon;     // null: none
  const char* tooltip;  // null: none; also the status bar's text
  MenuCommand command;
  bool separator_before = false;
};

struct Menu {
  const char* label;  // "?FILEMENU" and so on
  const char* text;
  std::span<const MenuItem> items;
};

// File, Edit and Window, in order; the Window menu lists the open children
// after its items ("&N caption", WindowListEntry). "About" follows them on
// the menu bar as an item of its own (kAboutItem).
std::span<const Menu> FrameMenus();
inline constexpr MenuItem kAboutItem{"?ITEM1", "About", nullptr, nullptr, MenuCommand::kAbout};
std::string WindowListEntry(int number, const std::string& caption);  // number from 1

// The TestBed window (its size: kTestBedWidth and kTestBedHeight).
inline constexpr char kTestBedCaption[] = "Vexbed for Clarion Testbed Window";
inline constexpr char kTestBedIcon[] = "pdf.ico";
inline constexpr Rect kSheetUnits{6, 6, 445, 190};  // grows with the window

struct Tab {
  const char* label;  // "?OVERVIEW" and so on
  const char* text;
};
// The five tabs in order.
std::span<const Tab> TestBedTabs();

struct PlacedButton {
  const char* label;
  const char* text;
  const char* icon;
  const char* tooltip;
  const char* status;  // the status bar's text; null: the tooltip
  Rect units;
};
// OK, which closes the window and keeps to its bottom right corner.
inline constexpr PlacedButton kTestBedClose{"?CLOSE",         "&OK", "WAOK.ICO", "Accept operation",
                                            "Accept Operation", {400, 199, 49, 16}};
// The Overview text's box on the first tab; it grows with the window.
inline constexpr char kOverviewLabel[] = "?LOC:OVERVIEWTEXTBOX";
inline constexpr Rect kOverviewUnits{14, 24, 430, 165};
// The page spin of "?BUTTON2" on the Data Extraction tab: its top left, its
// range (a signed number, five wide) and the value it starts and is set
// back to.
inline constexpr char kPageSpinLabel[] = "?LOC:PAGENUMBER";
inline constexpr Point kPageSpinUnits{244, 36};
inline constexpr int kPageSpinLowest = -9999;
inline constexpr int kPageSpinHighest = 99999;
inline constexpr int kPageSpinStart = 0;
// The spin comes in the tab order where it stands in the tab's controls:
// after this button (and before "?BUTTON2", which reads it).
inline constexpr char kPageSpinFollows[] = "?BUTTON1:4";

// The About window.
inline constexpr char kAboutCaption[] = "About...";
inline constexpr Size kAboutSize{429, 163};
inline constexpr Rect kAboutPictureUnits{0, 0, 430, 88};
inline constexpr Rect kAboutGroupUnits{0, 88, 430, 45};

struct Credit {
  const char* label;
  const char* text;
  Point units;
  bool bold;
};
std::span<const Credit> AboutCredits();

enum class AboutCommand { kMail, kWebPage, kClose };
struct AboutButton {
  const char* label;
  const char* text;
  const char* icon;
  Rect units;
  AboutCommand command;
};
std::span<const AboutButton> AboutButtons();

// What the two buttons hand to the desktop: "mailto:" + recipient +
// "?Subject=" + subject + "&Body=" + body, the texts as they are (the
// front end escapes what a URL must not hold), and the web page. Whatever
// the desktop answers is dropped: no message when no mail program or
// browser responds.
std::string SupportMailRequest();
inline constexpr char kMakerWebPage[] = "https://www.nolvane.example.com/";

}  // namespace vexbed::core
