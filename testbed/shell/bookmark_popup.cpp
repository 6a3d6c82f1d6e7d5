/*
 * Formats bookmark records as popup text, reading each record from the byte offset where the
 * previous one ended and stopping early at one that cannot be read.
 */
#include "shell/bookmark_popup.h"

#include "common/bookmark_records.h"

namespace vexbed {

namespace {

QString WithoutTrailingBlanks(QString text) {
  while (text.endsWith(QLatin1Char(' '))) text.chop(1);
  return text;
}

}  // namespace

QString BookmarkPopup(const QByteArray& records, int count) {
  QString popup = QStringLiteral("Bookmarks found: ") + QString::number(count);
  qsizetype p = 0;
  for (int i = 0; i < count; ++i) {
    const auto record = ReadBookmarkRecord(records, p);
    if (!record) break;
    // The cut comes after decoding, so the limit counts QString characters and not bytes of the
    // system code set.
    const QString title = QString::fromLocal8Bit(record->title).left(kBookmarkTitleChars);
    // Level 2 gives four blanks; zero or a negative level gives none.
    popup += QStringLiteral("\r\n") + QString(record->level > 0 ? 2 * record->level : 0, QLatin1Char(' ')) +
             WithoutTrailingBlanks(title) + QStringLiteral(" (page ") + QString::number(record->page) +
             QLatin1Char(')');
    p = record->next;
  }
  // Trimmed after the cut, which may fall just behind a blank.
  return WithoutTrailingBlanks(popup.left(kBookmarkPopupChars));
}

}  // namespace vexbed
