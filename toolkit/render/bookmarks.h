// The bookmark list: one record per outline entry that leads to a page of
// the same document, in outline order, depth first. The viewer reads this
// text, so the record format is fixed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "pdfium_api.h"
#include "frame/call_frame.h"

namespace nv {

inline constexpr int32_t kTitlesInUtf8 = 0;
inline constexpr int32_t kTitlesInEnvironmentCodeSet = 1;

// Limits that keep a hostile outline from running the walk away.
inline constexpr int kDeepestBookmarkLevel = 64;  // levels below the top level (00)
inline constexpr size_t kMostBookmarksVisited = 10000;

inline constexpr std::u16string_view kUntitledBookmark = u"(Untitled bookmark)";

// "%02d|%010d|", the title bytes, CR LF: level, 1-based page, title. Nothing
// when the prefix does not come out as its 14 bytes.
std::optional<std::string> BookmarkRecord(int level, int page_number, std::string_view title);

// A title as listed: characters below 32 become spaces, and a title that is
// then empty or all spaces becomes "(Untitled bookmark)". Not trimmed.
std::u16string ListedTitle(std::u16string title);

using TitleEncoder = std::function<std::string(std::u16string_view)>;

// The state of one listing, shared by every level of the walk.
struct BookmarkWalk {
  FPDF_DOCUMENT document = nullptr;
  int page_count = 0;
  TitleEncoder encode_title;
  int32_t buffer_size = 0;  // the list and its final NUL must fit
  std::unordered_set<FPDF_BOOKMARK> visited = {};
  std::string list = {};
  int32_t count = 0;
};

// Lists the children of parent (nullptr: the top level), which sit at
// `level`, and all their descendants. 0, or the negative code that ends the
// listing.
ResultCode CollectBookmarks(BookmarkWalk& walk, FPDF_BOOKMARK parent, int level);

}  // namespace nv
