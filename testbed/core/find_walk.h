// The viewer's "Find Next": the find text as searched, the page walk from a
// start page through every page once, wrapping after the last, until a page
// holds the text, and the status texts of its outcome.
#pragma once

#include <atomic>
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

// Searches `pdf` from `start` to the last page, then from page 1 to the page
// before `start`: every page once, a page without text counting as no
// match, a page that fails ending the walk. Each leg is one NV_FindPDFText
// call, so the document is loaded once per leg rather than once per page;
// a leg that fails is walked again page by page to name the failing page.
// Once `stop` is set, the walk ends before its next call.
FindOutcome FindWalk(const std::string& pdf, int start, int page_count, const std::string& text,
                     const std::atomic_bool& stop);

// The status text of an outcome whose page could be shown.
std::string FindStatus(const FindOutcome& outcome);

// The status texts around a walk.
inline constexpr char kEnterFindText[] = "Enter text to find.";
inline constexpr char kSearching[] = "Searching...";
inline constexpr char kMatchNotShown[] = "Matching page could not display.";

}  // namespace vexbed::core
