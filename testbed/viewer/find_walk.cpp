/*
 * Walks the pages of a PDF for a text and words the outcome for the status line.
 */
#include "viewer/find_walk.h"

#include "nolvane.h"

namespace vexbed {

int NextSearchPage(int page, int page_count) { return page >= page_count ? 1 : page + 1; }

// Strips blanks only, not tabs. The cut to 512 comes after the trimming; text of nothing but
// blanks becomes empty.
QString TrimmedFindText(const QString& entered) {
  qsizetype first = 0;
  qsizetype end = entered.size();
  while (first < end && entered[first] == QLatin1Char(' ')) ++first;
  while (end > first && entered[end - 1] == QLatin1Char(' ')) --end;
  return entered.mid(first, end - first).left(kLongestFindText);
}

// From page 4 of 5 the order is 4, 5, 1, 2, 3. A page count of 0 or less searches nothing and
// gives kNone.
FindOutcome FindWalk(const QByteArray& pdf, int start, int page_count, const QByteArray& text,
                     const std::function<void(int page)>& searching, const std::atomic_bool& stop) {
  int page = start;
  for (int tried = 0; tried < page_count; ++tried) {
    // Checked only between pages, so a search already running finishes first. The page returned is
    // the one not yet searched.
    if (stop.load()) return {FindOutcome::Kind::kStopped, page, 0};
    if (searching) searching(page);
    const int r = NV_SearchPDFPage(pdf.constData(), page, text.constData());
    if (r > 0) return {FindOutcome::Kind::kFound, page, r};
    // Zero and a page without text move on to the next page; any other code that is not positive
    // ends the walk.
    if (r != 0 && r != NV_TEXT_PAGE_WITHOUT_TEXT) return {FindOutcome::Kind::kFailed, page, r};
    page = NextSearchPage(page, page_count);
  }
  return {};
}

QString FindStatus(const FindOutcome& outcome) {
  switch (outcome.kind) {
    case FindOutcome::Kind::kFound:
      if (outcome.result == 1) return QStringLiteral("1 match on page %1").arg(outcome.page);
      return QStringLiteral("%1 matches on page %2").arg(outcome.result).arg(outcome.page);
    case FindOutcome::Kind::kFailed:
      return QStringLiteral("Search failed on page %1 (%2).").arg(outcome.page).arg(outcome.result);
    case FindOutcome::Kind::kStopped: return {};
    case FindOutcome::Kind::kNone: break;
  }
  return QStringLiteral("No matches in the PDF.");
}

}  // namespace vexbed
