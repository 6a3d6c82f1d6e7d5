/*
 * Turns bookmark records into indented list labels with their pages, reading forward from each
 * record's end to the next.
 */
#include "viewer/bookmark_list.h"

#include <algorithm>

#include "common/bookmark_records.h"

namespace vexbed {

namespace {

QString Label(int level, const QString& title) {
  if (level <= 0) return title.left(kBookmarkLabelChars);
  QString trimmed = title;
  while (trimmed.endsWith(QLatin1Char(' '))) trimmed.chop(1);
  // Level 3 gives 6 blanks; level 12 is held at 8 and gives 16, which leaves 239 characters of the
  // 255 for the title.
  const QString indent(2 * std::min(level, kDeepestIndentLevel), QLatin1Char(' '));
  return (indent + trimmed).left(kBookmarkLabelChars);
}

}  // namespace

std::vector<BookmarkEntry> ParseBookmarkList(const QByteArray& records, int count) {
  std::vector<BookmarkEntry> list;
  qsizetype p = 0;
  for (int i = 0; i < count; ++i) {
    const auto record = ReadBookmarkRecord(records, p);
    // One bad record also discards the entries already read.
    if (!record || record->title.isEmpty()) return {};
    list.push_back({Label(record->level, QString::fromLocal8Bit(record->title).left(kBookmarkLabelChars)),
                    record->page});
    p = record->next;
  }
  return list;
}

}  // namespace vexbed
