/*
 * Splits one record off a byte list by fixed field offsets and a closing CR LF; passing each
 * result's next as the following start walks the list.
 */
#include "common/bookmark_records.h"

namespace vexbed {
namespace {

constexpr qsizetype kLevelDigits = 2;
constexpr qsizetype kPageOffset = 3;
constexpr qsizetype kPageDigits = 10;
constexpr qsizetype kTitleOffset = 14;  // "LL|PPPPPPPPPP|"

int FieldNumber(const QByteArray& field) {
  bool ok = false;
  const int value = field.trimmed().toInt(&ok);
  return ok ? value : 0;
}

}  // namespace

std::optional<BookmarkRecordFields> ReadBookmarkRecord(const QByteArray& records, qsizetype start) {
  const qsizetype title = start + kTitleOffset;
  // The search starts at the title, so a lone CR or LF stays in it. With start 0,
  // "01|0000000005|Intro" ends at 19 and next is 21.
  for (qsizetype end = title; end + 1 < records.size(); ++end) {
    if (records[end] != '\r' || records[end + 1] != '\n') continue;
    return BookmarkRecordFields{FieldNumber(records.mid(start, kLevelDigits)),
                                FieldNumber(records.mid(start + kPageOffset, kPageDigits)),
                                records.mid(title, end - title), end + 2};
  }
  return std::nullopt;
}

}  // namespace vexbed
