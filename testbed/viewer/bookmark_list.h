// The viewer's bookmark list, read from the records NV_GetPDFBookmarks
// writes ("LL|PPPPPPPPPP|title" CR LF each): one entry per record, its title
// indented two blanks per level down to level 8. A list with a record
// that is cut short or has no title is no list at all.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace vexbed {

inline constexpr int kBookmarkBufferBytes = 65536;
inline constexpr int kBookmarkLabelChars = 255;
inline constexpr int kDeepestIndentLevel = 8;

struct BookmarkEntry {
  QString label;  // the indented title, at most 255 characters
  int page = 0;   // from 1
};

// `records` as written in the system code set; `count` the number the
// export returned. Empty when count is not positive or a record is malformed.
std::vector<BookmarkEntry> ParseBookmarkList(const QByteArray& records, int count);

}  // namespace vexbed
