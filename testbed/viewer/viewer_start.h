// What the viewer does before its window opens, on its worker thread: check
// the file name, count the pages, reserve the preview files, render page 1
// and read the bookmarks. Any failure leaves no preview or reserved file
// behind and names the message to show.
#pragma once

#include <QByteArray>
#include <optional>
#include <vector>

#include "common/message_sink.h"
#include "viewer/bookmark_list.h"
#include "viewer/preview_files.h"

namespace vexbed {

inline constexpr int kLongestFileName = 1023;

// The file name as the viewer uses it: without trailing blanks.
QByteArray WithoutTrailingBlanks(QByteArray text);

// Renders `page` of `pdf` into `jpeg`; the export's result.
int RenderPage(const QByteArray& pdf, int page, const QByteArray& jpeg);
// The message of a failed render.
Message RenderFailure(int page, int result);

struct ViewerStart {
  std::optional<Message> failure;  // set: the window does not open
  QByteArray file;                 // without trailing blanks
  int page_count = 0;
  PreviewFiles previews;           // page 1 is in preview A
  std::vector<BookmarkEntry> bookmarks;
};

ViewerStart PrepareViewer(const QByteArray& file_name);

// The caption: the title when one is given and not blank, else "Viewing PDF".
QString ViewerCaption(const QString& title, bool keep_caption);

}  // namespace vexbed
