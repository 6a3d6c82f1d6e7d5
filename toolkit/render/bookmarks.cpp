// NV_GetPDFBookmarks: the outline entries that lead to pages, as records in
// the caller's buffer, all of them or none.
#include "render/bookmarks.h"

#include <cstdio>
#include <optional>

#include "frame/call_frame.h"
#include "frame/engine_session.h"
#include "frame/output_text.h"
#include "frame/text_arguments.h"
#include "base/unicode.h"
#include "nolvane.h"
#include "platform/ansi_text.h"
#include "render/pdfium_strings.h"

namespace nv {
namespace {

// Lists a PDF's outline as text records by walking it depth first. GetBookmarks checks the
// arguments, loads the document and starts CollectBookmarks at the root; CollectBookmarks and
// VisitBookmark then call each other, one level deeper each time. They share one BookmarkWalk,
// which holds the bookmarks already seen, the text so far and the record count. A negative code
// from any step ends the whole walk, and the text is copied to the caller's buffer only after the
// walk has succeeded.
constexpr int kRecordPrefixLength = 14;
constexpr std::string_view kRecordEnd = "\r\n";

// Only the bookmark's own destination or a go-to action within this file:
// PDFium would also answer the destination of a go-to into another file,
// whose page numbers mean nothing here.
FPDF_DEST BookmarkDestination(FPDF_DOCUMENT document, FPDF_BOOKMARK bookmark) {
  // An action decides alone: when it is of another type, such as a web link, the bookmark counts
  // as leading nowhere, even if it has a destination too.
  const FPDF_ACTION action = FPDFBookmark_GetAction(bookmark);
  if (action == nullptr) return FPDFBookmark_GetDest(document, bookmark);
  if (FPDFAction_GetType(action) == PDFACTION_GOTO) return FPDFAction_GetDest(document, action);
  return nullptr;
}

// The 0-based page the bookmark leads to inside this document, if any.
std::optional<int> BookmarkPageIndex(const BookmarkWalk& walk, FPDF_BOOKMARK bookmark) {
  const FPDF_DEST destination = BookmarkDestination(walk.document, bookmark);
  if (destination == nullptr) return std::nullopt;
  const int index = FPDFDest_GetDestPageIndex(walk.document, destination);
  // PDFium answers a negative index when it finds no page. With 10 pages, 0 to 9 pass.
  if (index < 0 || index >= walk.page_count) return std::nullopt;
  return index;
}

std::optional<std::u16string> ReadTitle(FPDF_BOOKMARK bookmark) {
  const Utf16Getter get = [&](void* buffer, unsigned long length) {
    return FPDFBookmark_GetTitle(bookmark, buffer, length);
  };
  // The first call has no buffer and only asks for the title's length in bytes.
  return FetchUtf16(get(nullptr, 0), get);
}

ResultCode ListBookmark(BookmarkWalk& walk, FPDF_BOOKMARK bookmark, int level, int page_index) {
  const auto title = ReadTitle(bookmark);
  if (!title) return NV_BOOKMARKS_REFUSED;
  const std::string encoded = walk.encode_title(ListedTitle(*title));
  // ListedTitle never returns empty text, so an empty result means that the title could not be
  // encoded.
  if (encoded.empty()) return NV_BOOKMARKS_REFUSED;
  // A title of 5 bytes makes a record of 14 + 5 + 2 = 21 bytes, so as the first record it needs a
  // buffer of at least 22.
  const size_t record_length = kRecordPrefixLength + encoded.size() + kRecordEnd.size();
  // One byte stays free for the NUL that ends the whole list.
  if (walk.list.size() + record_length + 1 > static_cast<size_t>(walk.buffer_size)) {
    return NV_BOOKMARKS_DO_NOT_FIT;
  }
  const auto record = BookmarkRecord(level, page_index + 1, encoded);
  if (!record) return NV_BOOKMARKS_REFUSED;
  walk.list += *record;
  ++walk.count;
  return 0;
}

ResultCode VisitBookmark(BookmarkWalk& walk, FPDF_BOOKMARK bookmark, int level) {
  // Counts every bookmark reached, listed or not, so an outline of many entries without pages ends
  // here as well.
  if (walk.visited.size() >= kMostBookmarksVisited) return NV_BOOKMARKS_REFUSED;
  // A bookmark reached twice means the outline links form a cycle.
  if (!walk.visited.insert(bookmark).second) return NV_BOOKMARKS_REFUSED;
  // An entry without a page is left out, but its children keep their own depth: below an unlisted
  // top-level entry the first record starts with level 01.
  if (const auto page_index = BookmarkPageIndex(walk, bookmark)) {
    const ResultCode listed = ListBookmark(walk, bookmark, level, *page_index);
    if (listed < 0) return listed;
  }
  // Children are visited whether or not their parent leads to a page.
  return CollectBookmarks(walk, bookmark, level + 1);
}

ResultCode GetBookmarks(const char* pdf_path, char* buffer, int32_t buffer_size,
                        int32_t encoding) {
  if (encoding != kTitlesInUtf8 && encoding != kTitlesInEnvironmentCodeSet) return NV_BAD_ARGUMENT;
  const auto path = PathArgument(pdf_path);
  if (!path) return NV_BAD_ARGUMENT;
  // Declared outside the branch because the lambda refers to it and must find it alive during the
  // whole walk.
  std::optional<EnvironmentTextEncoder> environment_encoder;
  TitleEncoder encode_title = Utf16ToUtf8Lenient;
  if (encoding == kTitlesInEnvironmentCodeSet) {
    environment_encoder.emplace();
    encode_title = [&](std::u16string_view title) { return environment_encoder->Encode(title); };
  }
  // Declared before the document, so that the document is closed while the session still exists.
  EngineSession session;
  const ScopedDocument document = session.LoadDocument(*path);
  if (!document) return NV_BOOKMARKS_NOT_LOADABLE;
  BookmarkWalk walk{.document = document.get(),
                    .page_count = FPDF_GetPageCount(document.get()),
                    .encode_title = encode_title,
                    .buffer_size = buffer_size};
  const ResultCode walked = CollectBookmarks(walk, nullptr, 0);
  if (walked < 0) return walked;
  if (!CopyTextToBuffer(walk.list, buffer, buffer_size)) return NV_BOOKMARKS_DO_NOT_FIT;
  // 0 is a success too: the document has no bookmark that leads to one of its pages.
  return walk.count;
}

}  // namespace

std::optional<std::string> BookmarkRecord(int level, int page_number, std::string_view title) {
  char prefix[kRecordPrefixLength + 1];
  // Level 1 and page 12 give "01|0000000012|". The widths are only minimums, so level 100 would
  // come out as 15 characters and is refused rather than shifting the fixed columns.
  if (std::snprintf(prefix, sizeof prefix, "%02d|%010d|", level, page_number) !=
      kRecordPrefixLength) {
    return std::nullopt;
  }
  std::string record(prefix, kRecordPrefixLength);
  record += title;
  record += kRecordEnd;
  return record;
}

std::u16string ListedTitle(std::u16string title) {
  for (char16_t& unit : title) {
    // This also removes CR and LF, which would otherwise end the record in the middle of its
    // title.
    if (unit < 32) unit = u' ';
  }
  if (title.find_first_not_of(u' ') == std::u16string::npos) return std::u16string(kUntitledBookmark);
  return title;
}

ResultCode CollectBookmarks(BookmarkWalk& walk, FPDF_BOOKMARK parent, int level) {
  FPDF_BOOKMARK child = FPDFBookmark_GetFirstChild(walk.document, parent);
  if (child == nullptr) return 0;
  // Tested only once a child is known to exist: a bookmark at level 64 without children is fine,
  // while a child at level 65 refuses the whole list.
  if (level > kDeepestBookmarkLevel) return NV_BOOKMARKS_REFUSED;
  // Siblings are looped over rather than recursed into, so the call depth grows only with the
  // level, which is limited above.
  for (; child != nullptr; child = FPDFBookmark_GetNextSibling(walk.document, child)) {
    const ResultCode visited = VisitBookmark(walk, child, level);
    if (visited < 0) return visited;
  }
  return 0;
}

}  // namespace nv

extern "C" int32_t NV_GetPDFBookmarks(const char* pdfPath, char* buffer, int32_t bufferSize,
                                      int32_t encoding) {
  return nv::CallFrame(NV_BOOKMARKS_REFUSED)
      .Buffer(buffer, bufferSize)
      .Run([&] { return nv::GetBookmarks(pdfPath, buffer, bufferSize, encoding); });
}
