// The popup of "Extract PDF Bookmarks": the count line, then one line per
// bookmark record ("LL|PPPPPPPPPP|title" CR LF), indented two blanks per
// level, with its page. Reading stops at a record without its CR LF.
#pragma once

#include <QByteArray>
#include <QString>

namespace vexbed {

inline constexpr int kBookmarkTitleChars = 255;
inline constexpr int kBookmarkPopupChars = 4096;

// `records` is the text NV_GetPDFBookmarks wrote (in the system code set);
// `count` the number it returned. The result is cut at 4096 characters.
QString BookmarkPopup(const QByteArray& records, int count);

}  // namespace vexbed
