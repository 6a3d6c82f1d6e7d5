/*
 * Takes a PDF from its file name to a rendered first page in steps that each need the one before.
 * PrepareViewer stops at the first failure and returns it with the fields filled so far, so test
 * `failure` before using the rest.
 */
#include "core/viewer_start.h"

#include <cstring>

#include "core/files.h"
#include "core/text.h"
#include "nolvane.h"

namespace vexbed::core {

namespace {

Message Failure(std::string text) { return {kViewerCaption, std::move(text)}; }

std::vector<BookmarkEntry> LoadBookmarks(const std::string& file) {
  // The zero-filled buffer and the bounded strnlen end the records at the buffer's size even when
  // no terminator was written.
  std::string records(kBookmarkBufferBytes, '\0');
  const int count = NV_GetPDFBookmarks(file.c_str(), records.data(), kBookmarkBufferBytes, 1);
  records.resize(strnlen(records.data(), kBookmarkBufferBytes));
  return ParseBookmarkList(records, count);
}

}  // namespace

int RenderPage(const std::string& pdf, int page, const std::string& jpeg) {
  return NV_ExtractTest(RenderCommand(pdf, page, jpeg).c_str());
}

Message RenderFailure(int page, int result) {
  return Failure("Could not render page " + std::to_string(page) + ". DLL returned " + std::to_string(result));
}

ViewerStart PrepareViewer(const std::string& file_name) {
  ViewerStart start;
  start.file = WithoutTrailingBlanks(file_name);
  if (start.file.empty() || start.file.size() > kLongestFileName) {
    start.failure = Failure("Supply a PDF filename of 1 to 1023 bytes.");
    return start;
  }
  start.page_count = NV_GetPageCount(start.file.c_str());
  // The count doubles as the error code: a value below 1 goes into the message as it came.
  if (start.page_count < 1) {
    start.failure = Failure("Could not open a PDF with pages. DLL returned " + std::to_string(start.page_count));
    return start;
  }
  const std::string reserved = ReservePreviewName(kPreviewPrefix);
  if (reserved.empty()) {
    start.failure = Failure("Could not create a temporary preview file.");
    return start;
  }
  start.previews = PreviewFiles::Beside(reserved);
  if (start.previews.EitherExists()) {
    // Only the reserved file is removed; a preview found at either name was there before this
    // call.
    RemoveFileIfThere(reserved);
    start.failure = Failure("Could not reserve unique preview filenames.");
    return start;
  }
  // With no front slot yet, the back file is the one to write. A new ViewerSession also starts at
  // kNone, so its first Show turns to this same file.
  const int rendered = RenderPage(start.file, 1, BackFile(start.previews, FrontSlot::kNone));
  if (rendered != NV_OK) {
    start.previews.Remove();
    start.failure = RenderFailure(1, rendered);
    return start;
  }
  // Read last and without setting a failure, so trouble with bookmarks does not stop the viewer
  // from opening.
  start.bookmarks = LoadBookmarks(start.file);
  return start;
}

std::string ViewerCaption(const std::string& title, bool keep_caption) {
  const std::string trimmed = WithoutTrailingBlanks(title);
  if (keep_caption || trimmed.empty()) return kViewingCaption;
  return trimmed;
}

}  // namespace vexbed::core
