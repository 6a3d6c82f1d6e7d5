/*
 * Turns page numbers and library result codes into what the viewer enables, says and does next.
 * Nothing is kept between calls: the caller passes the current page, with 0 while no page is
 * shown. StepTarget may name a page outside the document, so its result has to go through
 * GoesToPage before a render. Where a result is optional, an empty message means there is nothing
 * to report, and an empty page means the entry was refused.
 */
#include "core/viewer_rules.h"

#include "core/find_walk.h"
#include "core/text.h"
#include "core/viewer_start.h"
#include "nolvane.h"

namespace vexbed::core {

namespace {

constexpr int kHalfTurn = 180;
constexpr std::size_t kPageDigits = 10;

}  // namespace

Navigation NavigationFor(int current_page, int page_count) {
  // On page 1 of 1 only zoom is enabled; with page 0 all five flags are false.
  const bool after_first = current_page >= 2;
  const bool before_last = current_page > 0 && current_page < page_count;
  return {after_first, after_first, before_last, before_last, current_page > 0};
}

std::string PageStatus(int current_page, int page_count) {
  return "Page " + std::to_string(current_page) + " of " + std::to_string(page_count);
}

const char* ZoomButtonText(bool zoomed) { return zoomed ? "Fit Page" : "Zoom In"; }

const char* ZoomButtonTooltip(bool zoomed) {
  return zoomed ? "Fit the whole page in the window" : "Enlarge the page and enable scrolling";
}

bool GoesToPage(int target, int current_page, int page_count) {
  return target >= 1 && target <= page_count && target != current_page;
}

// Nothing is clamped: previous from page 1 gives 0 and next from the last page gives page_count +
// 1, both of which GoesToPage rejects.
int StepTarget(PageStep step, int current_page, int page_count) {
  switch (step) {
    case PageStep::kFirst: return 1;
    case PageStep::kPrevious: return current_page - 1;
    case PageStep::kNext: return current_page + 1;
    case PageStep::kLast: break;
  }
  return page_count;
}

std::optional<int> EnteredPage(std::string_view entered, int page_count) {
  // Ten digits at most keep the value well inside long long. Leading zeros count, so "0000000012"
  // is still page 12 but one more zero is refused.
  if (entered.size() > kPageDigits) return std::nullopt;
  for (char c : entered) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  const long long page = entered.empty() ? 0 : WholeNumber(entered).value_or(0);
  if (page < 1 || page > page_count) return std::nullopt;
  // The cast loses nothing, because page is at most page_count, itself an int.
  return static_cast<int>(page);
}

Message PageOutsideDocument(int page_count) {
  return {kViewerCaption, "Enter a page number from 1 to " + std::to_string(page_count) + "."};
}

int FindStartPage(int current_page, int last_match_page, bool same_text, int page_count) {
  // Both conditions are needed: a new text, or the same text after moving to another page,
  // searches the page shown first.
  if (current_page == last_match_page && same_text) return NextSearchPage(current_page, page_count);
  return current_page;
}

std::optional<Message> PrintOutcome(int result) {
  if (result >= 0) return std::nullopt;
  return Message{kViewerCaption, "Could not print the PDF. DLL returned " + std::to_string(result)};
}

int RotateCopy(RotateChoice choice, const std::string& file, int page, const std::string& save_name) {
  if (choice == RotateChoice::kCurrentPage) {
    return NV_RotatePDFPage(file.c_str(), page, kHalfTurn, save_name.c_str());
  }
  return NV_RotatePDFAllPages(file.c_str(), kHalfTurn, save_name.c_str());
}

std::optional<Message> RotateFailure(int result) {
  if (result == NV_OK) return std::nullopt;
  if (result == NV_DOC_OUTPUT_EXISTS) return Message{kRotateCaption, "The output already exists. Choose a new filename."};
  return Message{kRotateCaption, "Could not save the rotated PDF. DLL returned " + std::to_string(result)};
}

Message SavedButNotShown(const std::string& save_name) {
  return {kRotateCaption, "Saved " + save_name + " but could not preview it."};
}

std::string ViewingSavedCopy(const std::string& save_name) { return "Viewing saved copy: " + save_name; }

}  // namespace vexbed::core
