#include "viewer/find_walk.h"

#include "nolvane.h"

namespace vexbed {
namespace {

// Pages first to last, one call each, as the design walks them; only to
// find the page a leg failed on.
FindOutcome WalkPageByPage(const QByteArray& pdf, int first, int last, const QByteArray& text,
                           int failure) {
  for (int page = first; page <= last; ++page) {
    const int r = NV_SearchPDFPage(pdf.constData(), page, text.constData());
    if (r > 0) return {FindOutcome::Kind::kFound, page, r};
    if (r != 0 && r != NV_TEXT_PAGE_WITHOUT_TEXT) return {FindOutcome::Kind::kFailed, page, r};
  }
  // The failure did not come again: it is the leg's first page's.
  return {FindOutcome::Kind::kFailed, first, failure};
}

// The first page from `first` to `last` that holds the text; past `last`
// a match does not count, since the other leg has searched there.
FindOutcome FindInLeg(const QByteArray& pdf, int first, int last, const QByteArray& text) {
  int32_t matches = 0;
  const int r = NV_FindPDFText(pdf.constData(), first, text.constData(), &matches);
  if (r > 0 && r <= last) return {FindOutcome::Kind::kFound, r, matches};
  if (r < 0) return WalkPageByPage(pdf, first, last, text, r);
  return {};
}

}  // namespace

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

FindOutcome FindWalk(const QByteArray& pdf, int start, int page_count, const QByteArray& text,
                     const std::atomic_bool& stop) {
  if (stop.load()) return {FindOutcome::Kind::kStopped, start, 0};
  const FindOutcome to_the_end = FindInLeg(pdf, start, page_count, text);
  if (to_the_end.kind != FindOutcome::Kind::kNone || start == 1) return to_the_end;
  if (stop.load()) return {FindOutcome::Kind::kStopped, 1, 0};
  return FindInLeg(pdf, 1, start - 1, text);
}

QString FindStatus(const FindOutcome& outcome) {
  switch (outcome.kind) {
    case FindOutcome::Kind::kFound:
      if (outcome.result == 1) return QStringLiteral("1 match on page %1").arg(outcome.page);
      return QStringLiteral("%1 matches on page %2").arg(outcome.result).arg(outcome.page);
    case FindOutcome::Kind::kFailed:
      return QStringLiteral("Search failed on page %1 (%2).").arg(outcome.page).arg(outcome.result);
    case FindOutcome::Kind::kStopped: return QStringLiteral("Search stopped.");
    case FindOutcome::Kind::kNone: break;
  }
  return QStringLiteral("No matches in the PDF.");
}

}  // namespace vexbed
