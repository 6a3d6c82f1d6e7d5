#include "core/find_walk.h"

#include "core/text.h"
#include "nolvane.h"

namespace vexbed::core {
namespace {

// Pages first to last, one call each, as the design walks them; only to
// find the page a leg failed on.
FindOutcome WalkPageByPage(const std::string& pdf, int first, int last, const std::string& text,
                           int failure) {
  for (int page = first; page <= last; ++page) {
    const int r = NV_SearchPDFPage(pdf.c_str(), page, text.c_str());
    if (r > 0) return {FindOutcome::Kind::kFound, page, r};
    if (r != 0 && r != NV_TEXT_PAGE_WITHOUT_TEXT) return {FindOutcome::Kind::kFailed, page, r};
  }
  // The failure did not come again: it is the leg's first page's.
  return {FindOutcome::Kind::kFailed, first, failure};
}

// The first page from `first` to `last` that holds the text; past `last`
// a match does not count, since the other leg has searched there.
FindOutcome FindInLeg(const std::string& pdf, int first, int last, const std::string& text) {
  int32_t matches = 0;
  const int r = NV_FindPDFText(pdf.c_str(), first, text.c_str(), &matches);
  if (r > 0 && r <= last) return {FindOutcome::Kind::kFound, r, matches};
  if (r < 0) return WalkPageByPage(pdf, first, last, text, r);
  return {};
}

}  // namespace

int NextSearchPage(int page, int page_count) { return page >= page_count ? 1 : page + 1; }

std::string TrimmedFindText(std::string_view entered) {
  return Utf16Prefix(WithoutSurroundingBlanks(entered), kLongestFindText);
}

FindOutcome FindWalk(const std::string& pdf, int start, int page_count, const std::string& text,
                     const std::atomic_bool& stop) {
  if (stop.load()) return {FindOutcome::Kind::kStopped, start, 0};
  const FindOutcome to_the_end = FindInLeg(pdf, start, page_count, text);
  if (to_the_end.kind != FindOutcome::Kind::kNone || start == 1) return to_the_end;
  if (stop.load()) return {FindOutcome::Kind::kStopped, 1, 0};
  return FindInLeg(pdf, 1, start - 1, text);
}

std::string FindStatus(const FindOutcome& outcome) {
  const std::string page = std::to_string(outcome.page);
  switch (outcome.kind) {
    case FindOutcome::Kind::kFound:
      if (outcome.result == 1) return "1 match on page " + page;
      return std::to_string(outcome.result) + " matches on page " + page;
    case FindOutcome::Kind::kFailed:
      return "Search failed on page " + page + " (" + std::to_string(outcome.result) + ").";
    case FindOutcome::Kind::kStopped: return "Search stopped.";
    case FindOutcome::Kind::kNone: break;
  }
  return "No matches in the PDF.";
}

}  // namespace vexbed::core
