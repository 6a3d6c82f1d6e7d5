// The page walk of "Find Next": from a start page through every page once,
// wrapping after the last, until a page holds the text.
#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>

namespace vexbed {

inline constexpr int kLongestFindText = 512;

struct FindOutcome {
  enum class Kind { kFound, kNone, kFailed, kStopped };
  Kind kind = Kind::kNone;
  int page = 0;    // found: the page; failed: the page searched
  int result = 0;  // found: the matches; failed: the export's code
};

// The page after `page`; after the last comes page 1.
int NextSearchPage(int page, int page_count);

// The find text as searched: without leading and trailing blanks, at most
// 512 characters.
QString TrimmedFindText(const QString& entered);

// Searches `pdf` from `start` to the last page, then from page 1 to the page
// before `start`: every page once, a page without text counting as no
// match, a page that fails ending the walk. Each leg is one NV_FindPDFText
// call, so the document is loaded once per leg rather than once per page;
// a leg that fails is walked again page by page to name the failing page.
// Once `stop` is set, the walk ends before its next call.
FindOutcome FindWalk(const QByteArray& pdf, int start, int page_count, const QByteArray& text,
                     const std::atomic_bool& stop);

// The status text of an outcome whose page could be shown.
QString FindStatus(const FindOutcome& outcome);

}  // namespace vexbed
