#include "shell/bookmark_popup.h"

namespace vexbed {

namespace {

constexpr qsizetype kTitleOffset = 14;  // "LL|PPPPPPPPPP|"
constexpr qsizetype kPageOffset = 3;
constexpr qsizetype kPageDigits = 10;

// The number the characters spell, or 0 when they are not all digits.
int FieldNumber(const QByteArray& field) {
  bool ok = false;
  const int value = field.trimmed().toInt(&ok);
  return ok ? value : 0;
}

// Index of the CR of the CR LF that ends the record whose title starts at
// `title`, or -1 when the record has none.
qsizetype RecordEnd(const QByteArray& records, qsizetype title) {
  for (qsizetype e = title; e + 1 < records.size(); ++e) {
    if (records[e] == '\r' && records[e + 1] == '\n') return e;
  }
  return -1;
}

QString WithoutTrailingBlanks(QString text) {
  while (text.endsWith(QLatin1Char(' '))) text.chop(1);
  return text;
}

}  // namespace

QString BookmarkPopup(const QByteArray& records, int count) {
  QString popup = QStringLiteral("Bookmarks found: ") + QString::number(count);
  qsizetype p = 0;
  for (int i = 0; i < count; ++i) {
    const qsizetype end = RecordEnd(records, p + kTitleOffset);
    if (end < 0) break;
    const int level = FieldNumber(records.mid(p, 2));
    const int page = FieldNumber(records.mid(p + kPageOffset, kPageDigits));
    const QString title = QString::fromLocal8Bit(records.mid(p + kTitleOffset, end - p - kTitleOffset))
                              .left(kBookmarkTitleChars);
    popup += QStringLiteral("\r\n") + QString(level > 0 ? 2 * level : 0, QLatin1Char(' ')) +
             WithoutTrailingBlanks(title) + QStringLiteral(" (page ") + QString::number(page) +
             QLatin1Char(')');
    p = end + 2;
  }
  return WithoutTrailingBlanks(popup.left(kBookmarkPopupChars));
}

}  // namespace vexbed
