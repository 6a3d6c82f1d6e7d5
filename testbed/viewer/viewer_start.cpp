/*
 * Gathers what the viewer needs before it can show a page. PrepareViewer goes through its checks
 * in order and returns at the first failure with the message set, cleaning up the files it has
 * made by then. The rendering and caption helpers stand apart so that other viewer code can use
 * them.
 */
#include "viewer/viewer_start.h"

#include <unistd.h>

#include "nolvane.h"

namespace vexbed {

namespace {

const QString kCaption = QStringLiteral("PDF Viewer");

Message Failure(const QString& text) { return {kCaption, text}; }

// The buffer starts zero-filled and is cut at its first zero byte, so the parser sees just the
// text written. The bounded length search stays inside the buffer even if it is full.
std::vector<BookmarkEntry> LoadBookmarks(const QByteArray& file) {
  QByteArray records(kBookmarkBufferBytes, '\0');
  const int count = NV_GetPDFBookmarks(file.constData(), records.data(), kBookmarkBufferBytes, 1);
  records.truncate(qstrnlen(records.constData(), kBookmarkBufferBytes));
  return ParseBookmarkList(records, count);
}

}  // namespace

QByteArray WithoutTrailingBlanks(QByteArray text) {
  while (text.endsWith(' ')) text.chop(1);
  return text;
}

int RenderPage(const QByteArray& pdf, int page, const QByteArray& jpeg) {
  return NV_ExtractTest(RenderCommand(pdf, page, jpeg).constData());
}

Message RenderFailure(int page, int result) {
  return Failure(QStringLiteral("Could not render page %1. DLL returned %2").arg(page).arg(result));
}

ViewerStart PrepareViewer(const QByteArray& file_name) {
  ViewerStart start;
  start.file = WithoutTrailingBlanks(file_name);
  // The size counts bytes, not characters, so a name with accented UTF-8 letters reaches the limit
  // sooner. A name of nothing but blanks is empty by now and fails here too.
  if (start.file.isEmpty() || start.file.size() > kLongestFileName) {
    start.failure = Failure(QStringLiteral("Supply a PDF filename of 1 to 1023 bytes."));
    return start;
  }
  start.page_count = NV_GetPageCount(start.file.constData());
  if (start.page_count < 1) {
    start.failure = Failure(QStringLiteral("Could not open a PDF with pages. DLL returned %1").arg(start.page_count));
    return start;
  }
  const QByteArray reserved = ReservePreviewName("NVV");
  if (reserved.isEmpty()) {
    start.failure = Failure(QStringLiteral("Could not create a temporary preview file."));
    return start;
  }
  start.previews = PreviewFiles::Beside(reserved);
  // A preview name that exists already was not made here, so just the reserved file is removed.
  if (start.previews.EitherExists()) {
    ::unlink(reserved.constData());
    start.failure = Failure(QStringLiteral("Could not reserve unique preview filenames."));
    return start;
  }
  const int rendered = RenderPage(start.file, 1, BackFile(start.previews, FrontSlot::kNone));
  if (rendered != NV_OK) {
    start.previews.Remove();
    start.failure = RenderFailure(1, rendered);
    return start;
  }
  // Bookmarks come last and set no failure: the viewer opens whatever count the library returns.
  start.bookmarks = LoadBookmarks(start.file);
  return start;
}

// keep_caption wins over a title. Otherwise "Report  " becomes "Report", and a title of blanks
// gives the default.
QString ViewerCaption(const QString& title, bool keep_caption) {
  QString trimmed = title;
  while (trimmed.endsWith(QLatin1Char(' '))) trimmed.chop(1);
  if (keep_caption || trimmed.isEmpty()) return QStringLiteral("Viewing PDF");
  return trimmed;
}

}  // namespace vexbed
