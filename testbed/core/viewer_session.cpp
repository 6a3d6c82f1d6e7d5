/*
 * Holds which page and preview are on screen. Show flips the preview slots, so it is called once
 * for each finished render, after BackPreview() is written. It also clears the last match, so
 * Matched must follow Show for the next FindStart to move on.
 */
#include "core/viewer_session.h"

namespace vexbed::core {

ViewerSession::ViewerSession(const ViewerStart& start)
    : file_(start.file), page_count_(start.page_count), previews_(start.previews), bookmarks_(start.bookmarks) {}

void ViewerSession::Show(int page) {
  front_ = Flipped(front_);
  current_page_ = page;
  last_match_page_ = 0;
}

bool ViewerSession::ToggleZoom() {
  if (current_page_ <= 0) return false;
  zoomed_ = !zoomed_;
  return true;
}

int ViewerSession::FindStart(const std::string& text) const {
  return FindStartPage(current_page_, last_match_page_, text == last_find_text_, page_count_);
}

void ViewerSession::Matched(const std::string& text) {
  last_match_page_ = current_page_;
  last_find_text_ = text;
}

}  // namespace vexbed::core
