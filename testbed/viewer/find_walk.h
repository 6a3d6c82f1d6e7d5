// The page walk of "Find Next": from a start page through every page once,
// wrapping after the last, until a page holds the text.
#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <functional>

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

// Searches `pdf` page by page from `start`, at most `page_count` pages. A
// page without text counts as no match. `searching` hears each page before
// it is searched. Once `stop` is set, the walk ends before the next page.
FindOutcome FindWalk(const QByteArray& pdf, int start, int page_count, const QByteArray& text,
                     const std::function<void(int page)>& searching, const std::atomic_bool& stop);

// The status text of an outcome whose page could be shown; empty after a stop.
QString FindStatus(const FindOutcome& outcome);

}  // namespace vexbed
