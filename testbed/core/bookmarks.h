// The records NV_GetPDFBookmarks writes, "LL|PPPPPPPPPP|title" and CR LF
// each, and the two ways the test bed shows them: the popup of "Extract PDF
// Bookmarks" and the viewer's bookmark list. Titles come in the system code
// set (the export is asked for encoding 1) and go out as UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexbed::core {

inline constexpr int kBookmarkTextBytes = 2048;      // the popup's buffer
inline constexpr int kBookmarkBufferBytes = 65536;   // the viewer's buffer
inline constexpr int kBookmarkTitleChars = 255;
inline constexpr int kBookmarkPopupChars = 4096;
inline constexpr int kBookmarkLabelChars = 255;
inline constexpr int kDeepestIndentLevel = 8;

struct BookmarkRecordFields {
  int level = 0;          // 0 when the field is not a number
  int page = 0;           // likewise
  std::string title;      // in the system code set; may be empty
  std::size_t next = 0;   // where the following record starts
};

// The record starting at `start`; none when no CR LF ends it after the
// place its title starts.
std::optional<BookmarkRecordFields> ReadBookmarkRecord(std::string_view records, std::size_t start);

// The popup: "Bookmarks found: N", then one line per record (CR LF before
// each), indented two blanks per level, with " (page P)". Reading stops at a
// record without its CR LF; the whole is cut at 4096 characters.
std::string BookmarkPopup(std::string_view records, int count);

struct BookmarkEntry {
  std::string label;  // the indented title, at most 255 characters
  int page = 0;       // from 1
};

// The viewer's list: one entry per record, its title indented two blanks
// per level down to level 8. Empty when `count` is not positive or a record
// is cut short or has no title.
std::vector<BookmarkEntry> ParseBookmarkList(std::string_view records, int count);

}  // namespace vexbed::core
