// The viewer's rules apart from drawing: which navigation controls are
// enabled, the status texts, which page a button, key or entry goes to, the
// start page of a find, and the outcomes of print and Rotate 180 with their
// messages. ViewerSession (viewer_session.h) keeps the state and asks these.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/message.h"

namespace vexbed::core {

// What is enabled on the toolbar for `current_page` (0 before the first
// page is shown) of `page_count`.
struct Navigation {
  bool first = false;     // ?FIRSTPAGE
  bool previous = false;  // ?PREVIOUSPAGE
  bool next = false;      // ?NEXTPAGE
  bool last = false;      // ?LASTPAGE
  bool zoom = false;      // ?ZOOMPAGE
};
Navigation NavigationFor(int current_page, int page_count);

// Status zone 1: "Page P of N".
std::string PageStatus(int current_page, int page_count);

// The zoom button's text and tooltip in each mode.
const char* ZoomButtonText(bool zoomed);
const char* ZoomButtonTooltip(bool zoomed);

// Whether going to `target` renders a page: inside the document and not
// the page shown.
bool GoesToPage(int target, int current_page, int page_count);

// The pages the keys and buttons aim at (GoesToPage decides).
enum class PageStep { kFirst, kPrevious, kNext, kLast };
int StepTarget(PageStep step, int current_page, int page_count);

// The go-to entry (up to ten digits; empty is 0): the page when it is one
// of the document's.
std::optional<int> EnteredPage(std::string_view entered, int page_count);
// The message when it is not.
Message PageOutsideDocument(int page_count);

// Where a find starts: the page shown, or the one after it when that page
// was the last match of the same text.
int FindStartPage(int current_page, int last_match_page, bool same_text, int page_count);

// Print: 0 printed and 1 cancelled say nothing; a failure its message.
std::optional<Message> PrintOutcome(int result);

// Rotate 180.
inline constexpr char kRotateCaption[] = "Rotate PDF";
inline constexpr char kRotateQuestion[] = "Rotate the current page or every page by 180 degrees?";
inline constexpr char kRotateCurrentPage[] = "Current page";
inline constexpr char kRotateAllPages[] = "All pages";
inline constexpr char kRotateCancel[] = "Cancel";
inline constexpr char kRotateSaveTitle[] = "Save rotated PDF as";
inline constexpr char kRotateSaveFilter[] = "PDF files (*.pdf)";
inline constexpr char kRotateSaveName[] = "Rotated.pdf";

enum class RotateChoice { kCurrentPage, kAllPages };

// Saves `file` turned by 180 degrees (one page or all) as `save_name`; the
// export's result.
int RotateCopy(RotateChoice choice, const std::string& file, int page, const std::string& save_name);
// The message of a rotation that did not save; none when it did.
std::optional<Message> RotateFailure(int result);
// The message when the saved copy could not be shown.
Message SavedButNotShown(const std::string& save_name);
// Status zone 2 once the saved copy is shown.
std::string ViewingSavedCopy(const std::string& save_name);

}  // namespace vexbed::core
