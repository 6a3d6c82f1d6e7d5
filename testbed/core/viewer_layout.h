// The viewer's windows as data: VIEWERWINDOW's size and its toolbar tools at
// their designed places in window units (with their texts and tooltips),
// and the bookmark window CONTENTSWINDOW. The status bar's zone 1 is
// 140 pixels wide; zone 2 takes the rest.
#pragma once

#include <optional>
#include <span>

#include "core/geometry.h"

namespace vexbed::core {

inline constexpr int kViewerWidth = 605;
inline constexpr int kViewerHeight = 360;
inline constexpr int kViewerMinimumHeight = 200;
inline constexpr int kToolbarWidth = 605;
inline constexpr int kToolbarHeight = 20;
inline constexpr int kZone1Pixels = 140;  // "Page 99999 of 99999"
inline constexpr int kFindTextChars = 128;  // picture S128
inline constexpr int kJumpPageDigits = 10;  // picture N_10

// The pictures the front end draws on the picture buttons.
enum class ToolbarPicture { kFirstPage, kPreviousPage, kNextPage, kLastPage, kPrinter, kMagnifier, kClose };

enum class ToolKind { kButton, kEntry, kPrompt };

struct ViewerTool {
  ToolKind kind;
  const char* label;    // "?FIRSTPAGE" and so on
  const char* text;     // "&" marks the mnemonic
  const char* tooltip;  // empty: none
  Rect units;
  std::optional<ToolbarPicture> picture = std::nullopt;
};

// Every tool in the toolbar's order; "?PRINTPDF" and "?CONTENTS" start hidden.
std::span<const ViewerTool> ViewerTools();

// Where Rotate 180 and the close button sit when there is no Bookmarks
// button.
inline constexpr Rect kRotateWithoutContents{456, 2, 64, 15};
inline constexpr Rect kCloseWithoutContents{525, 2, 18, 15};

// CONTENTSWINDOW, "PDF Bookmarks": a fixed size, the list and two buttons.
inline constexpr char kBookmarkWindowCaption[] = "PDF Bookmarks";
inline constexpr Size kBookmarkWindowSize{350, 220};
inline constexpr Rect kBookmarkListUnits{6, 6, 338, 185};
inline constexpr int kBookmarkIndentUnits = 2;  // padding before each title
inline constexpr char kBookmarkGoText[] = "&Go to Page";
inline constexpr Rect kBookmarkGoUnits{224, 197, 64, 15};
inline constexpr char kBookmarkCloseText[] = "&Close";
inline constexpr Rect kBookmarkCloseUnits{292, 197, 52, 15};

}  // namespace vexbed::core
