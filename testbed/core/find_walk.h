// The viewer's "Find Next": the find text as searched, the page walk from a
// start page through every page once, wrapping after the last, until a page
// holds the text, and the status texts of its outcome.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <string_view>

namespace vexbed::core {

inline constexpr std::size_t kLongestFindText = 512;  // UTF-16 units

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
std::string TrimmedFindText(std::string_view entered);

// Searches `pdf` page by page from `start`, at most `page_count` pages. A
// page without text counts as no match. `searching` hears each page before
// it is searched (from the thread the walk runs on). Once `stop` is set,
// the walk ends before the next page.
FindOutcome FindWalk(const std::string& pdf, int start, int page_count, const std::string& text,
                     const std::function<void(int page)>& searching, const std::atomic_bool& stop);

// The status text of an outcome whose page could be shown; empty after a stop.
std::string FindStatus(const FindOutcome& outcome);

// The status texts around a walk.
inline constexpr char kEnterFindText[] = "Enter text to find.";
inline constexpr char kSearching[] = "Searching...";
inline constexpr char kMatchNotShown[] = "Matching page could not display.";
// "Searching... page P of N", shown at most every kProgressEveryMs.
std::string SearchProgress(int page, int page_count);
inline constexpr int kProgressEveryMs = 100;

}  // namespace vexbed::core
