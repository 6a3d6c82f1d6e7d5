// What the viewer does before its window opens, on its worker thread: check
// the file name, count the pages, reserve the preview files, render page 1
// and read the bookmarks. Any failure leaves no preview or reserved file
// behind and names the message to show. Also the viewer's caption and the
// render of a later page.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/bookmarks.h"
#include "core/message.h"
#include "core/preview_files.h"

namespace vexbed::core {

inline constexpr std::size_t kLongestFileName = 1023;
// The caption of the viewer's messages.
inline constexpr char kViewerCaption[] = "PDF Viewer";
// The window's caption when no title replaces it.
inline constexpr char kViewingCaption[] = "Viewing PDF";

// What opens the viewer (NolvaneViewer's arguments).
struct ViewerRequest {
  std::string file_name;      // UTF-8; trailing blanks are removed
  std::string title;          // replaces the caption when given and not blank
  bool keep_caption = true;   // set exactly when no title is given
  bool print_allowed = false;
};

// Renders `page` of `pdf` into `jpeg`; the export's result.
int RenderPage(const std::string& pdf, int page, const std::string& jpeg);
// The message of a failed render.
Message RenderFailure(int page, int result);

struct ViewerStart {
  std::optional<Message> failure;  // set: the window does not open
  std::string file;                // without trailing blanks
  int page_count = 0;
  PreviewFiles previews;           // page 1 is in preview A
  std::vector<BookmarkEntry> bookmarks;
};

// `file_name` as the caller gave it (UTF-8).
ViewerStart PrepareViewer(const std::string& file_name);

// The caption: the title when one is given and not blank, else "Viewing PDF".
std::string ViewerCaption(const std::string& title, bool keep_caption);

}  // namespace vexbed::core
