#include "viewer/bookmark_list.h"

#include <algorithm>
#include <optional>

namespace vexbed {

namespace {

constexpr qsizetype kTitleOffset = 14;  // "LL|PPPPPPPPPP|"
constexpr qsizetype kLevelDigits = 2;
constexpr qsizetype kPageOffset = 3;
constexpr qsizetype kPageDigits = 10;

// The number the characters spell; 0 when they are not a number.
int FieldNumber(const QByteArray& field) {
  bool ok = false;
  const int value = field.trimmed().toInt(&ok);
  return ok ? value : 0;
}

// Index of the CR LF that ends the record starting at `start`, searched from
// its title on; none when the text ends first or the title is empty.
std::optional<qsizetype> RecordEnd(const QByteArray& records, qsizetype start) {
  const qsizetype title = start + kTitleOffset;
  qsizetype e = title;
  while (e + 1 < records.size() && !(records[e] == '\r' && records[e + 1] == '\n')) ++e;
  if (e + 1 >= records.size() || e == title) return std::nullopt;
  return e;
}

QString Label(int level, const QString& title) {
  if (level <= 0) return title.left(kBookmarkLabelChars);
  QString trimmed = title;
  while (trimmed.endsWith(QLatin1Char(' '))) trimmed.chop(1);
  const QString indent(2 * std::min(level, kDeepestIndentLevel), QLatin1Char(' '));
  return (indent + trimmed).left(kBookmarkLabelChars);
}

}  // namespace

std::vector<BookmarkEntry> ParseBookmarkList(const QByteArray& records, int count) {
  std::vector<BookmarkEntry> list;
  qsizetype p = 0;
  for (int i = 0; i < count; ++i) {
    const std::optional<qsizetype> end = RecordEnd(records, p);
    if (!end) return {};
    const QByteArray title = records.mid(p + kTitleOffset, *end - p - kTitleOffset);
    const int level = FieldNumber(records.mid(p, kLevelDigits));
    list.push_back({Label(level, QString::fromLocal8Bit(title).left(kBookmarkLabelChars)),
                    FieldNumber(records.mid(p + kPageOffset, kPageDigits))});
    p = *end + 2;
  }
  return list;
}

}  // namespace vexbed
