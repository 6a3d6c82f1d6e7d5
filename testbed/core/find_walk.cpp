#include "core/find_walk.h"

#include "core/text.h"
#include "nolvane.h"

namespace vexbed::core {

int NextSearchPage(int page, int page_count) { return page >= page_count ? 1 : page + 1; }

std::string TrimmedFindText(std::string_view entered) {
  return Utf16Prefix(WithoutSurroundingBlanks(entered), kLongestFindText);
}

FindOutcome FindWalk(const std::string& pdf, int start, int page_count, const std::string& text,
                     const std::function<void(int page)>& searching, const std::atomic_bool& stop) {
  int page = start;
  for (int tried = 0; tried < page_count; ++tried) {
    if (stop.load()) return {FindOutcome::Kind::kStopped, page, 0};
    if (searching) searching(page);
    const int r = NV_SearchPDFPage(pdf.c_str(), page, text.c_str());
    if (r > 0) return {FindOutcome::Kind::kFound, page, r};
    if (r != 0 && r != NV_TEXT_PAGE_WITHOUT_TEXT) return {FindOutcome::Kind::kFailed, page, r};
    page = NextSearchPage(page, page_count);
  }
  return {};
}

std::string FindStatus(const FindOutcome& outcome) {
  const std::string page = std::to_string(outcome.page);
  switch (outcome.kind) {
    case FindOutcome::Kind::kFound:
      if (outcome.result == 1) return "1 match on page " + page;
      return std::to_string(outcome.result) + " matches on page " + page;
    case FindOutcome::Kind::kFailed:
      return "Search failed on page " + page + " (" + std::to_string(outcome.result) + ").";
    case FindOutcome::Kind::kStopped: return {};
    case FindOutcome::Kind::kNone: break;
  }
  return "No matches in the PDF.";
}

std::string SearchProgress(int page, int page_count) {
  return "Searching... page " + std::to_string(page) + " of " + std::to_string(page_count);
}

}  // namespace vexbed::core
