// The state of one open viewer and its changes: the file shown (the saved
// copy after Rotate 180), its pages, the page on screen, which of the two
// previews is on screen, the zoom mode and the last match of a find. The
// front end runs each render on its worker thread and tells the session
// when a rendered page is on screen.
#pragma once

#include <string>
#include <vector>

#include "core/bookmarks.h"
#include "core/preview_files.h"
#include "core/viewer_rules.h"
#include "core/viewer_start.h"

namespace vexbed::core {

class ViewerSession {
 public:
  ViewerSession() = default;
  // After a start without failure: page 1 is rendered, not yet on screen.
  explicit ViewerSession(const ViewerStart& start);

  const std::string& File() const { return file_; }
  int PageCount() const { return page_count_; }
  int CurrentPage() const { return current_page_; }  // 0 before the first page is on screen
  bool Zoomed() const { return zoomed_; }
  const PreviewFiles& Previews() const { return previews_; }
  const std::vector<BookmarkEntry>& Bookmarks() const { return bookmarks_; }

  // The preview on screen, and the one the next render writes.
  const std::string& ShownPreview() const { return FrontFile(previews_, front_); }
  const std::string& BackPreview() const { return BackFile(previews_, front_); }

  // The page rendered into BackPreview() is on screen now; the last match
  // is forgotten.
  void Show(int page);
  // Fit Page and Zoom In in turn; false (and no change) before the first page.
  bool ToggleZoom();

  Navigation NavigationState() const { return NavigationFor(current_page_, page_count_); }
  int StepTarget(PageStep step) const { return core::StepTarget(step, current_page_, page_count_); }
  bool GoesTo(int target) const { return GoesToPage(target, current_page_, page_count_); }

  // Where a find of `text` starts, and that the page on screen matched it.
  int FindStart(const std::string& text) const;
  void Matched(const std::string& text);

  // The saved copy of Rotate 180 is the file from now on.
  void SwitchFile(std::string file) { file_ = std::move(file); }

 private:
  std::string file_;
  int page_count_ = 0;
  int current_page_ = 0;
  PreviewFiles previews_;
  FrontSlot front_ = FrontSlot::kNone;
  bool zoomed_ = false;
  std::vector<BookmarkEntry> bookmarks_;
  std::string last_find_text_;
  int last_match_page_ = 0;
};

}  // namespace vexbed::core
