// Reading the records NV_GetPDFBookmarks writes, "LL|PPPPPPPPPP|title" and
// CR LF each, for the shell's bookmark popup and the viewer's list, which
// each apply their own rules to what they read.
#pragma once

#include <QByteArray>
#include <optional>

namespace vexbed {

struct BookmarkRecordFields {
  int level = 0;     // 0 when the field is not a number
  int page = 0;      // likewise
  QByteArray title;  // in the code set the list was asked for; may be empty
  qsizetype next = 0;  // where the following record starts
};

// The record starting at `start`; none when no CR LF ends it after the
// place its title starts.
std::optional<BookmarkRecordFields> ReadBookmarkRecord(const QByteArray& records, qsizetype start);

}  // namespace vexbed
