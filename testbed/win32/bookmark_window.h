// CONTENTSWINDOW, "PDF Bookmarks": a modal window over the viewer listing
// the bookmarks; "Go to Page" or a double click picks one.
#pragma once

#include <windows.h>

#include <vector>

#include "core/bookmarks.h"

namespace vexbed::win32 {

inline constexpr wchar_t kBookmarkClass[] = L"VexbedBookmarks";
inline constexpr int kBookmarkListId = 1;
inline constexpr int kBookmarkGoId = 2;
inline constexpr int kBookmarkCloseId = 3;

// The page picked, or 0 when the window was closed without a pick.
int ChooseBookmark(HWND viewer, const std::vector<core::BookmarkEntry>& bookmarks);

}  // namespace vexbed::win32
