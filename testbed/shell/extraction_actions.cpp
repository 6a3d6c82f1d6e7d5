/*
 * Runs the library calls behind a button and turns their results into messages. Each action builds
 * its paths from SamplePaths, passes them as the bytes PathBytes makes, and returns caption and
 * text pairs, some with an empty caption. Several actions give the codes they have no wording for
 * to Returned, together with the call's name. The code here keeps no state between calls.
 */
#include "shell/extraction_actions.h"

#include <vector>

#include "nolvane.h"
#include "common/core_bridge.h"
#include "core/bookmarks.h"
#include "shell/retrieve_actions.h"

namespace vexbed {

namespace {

const QString kCreated = QStringLiteral("Created ");
const QString kOutputExists = QStringLiteral("Output already exists. Rename it before running again.");

QString Number(int value) { return QString::number(value); }

// The PathBytes results live until the call has returned, so the pointers into them hold.
int SavePages(const SamplePaths& p, const char* pages, const QString& output) {
  return NV_SavePDFPages(PathBytes(p.good_pdf).constData(), pages, PathBytes(output).constData());
}

}  // namespace

// Returns no message at all when the file is not usable or the extraction fails; only success is
// reported.
Messages ExtractPageOneToJpg(const SamplePaths& p) {
  constexpr int kPage = 1;
  constexpr int kWidth = 600;
  constexpr int kQuality = 50;
  const QString jpg = p.Output(QStringLiteral("Good_Page1.Jpg"));
  if (NV_CheckPDF(PathBytes(p.good_pdf).constData()) != NV_CHECK_USABLE) return {};
  // The call takes its arguments as one text split by bars, here pdf|1|jpg|600|50 with the two
  // paths in full.
  const QByteArray command = PathBytes(p.good_pdf) + '|' + QByteArray::number(kPage) + '|' +
                             PathBytes(jpg) + '|' + QByteArray::number(kWidth) + '|' +
                             QByteArray::number(kQuality);
  if (NV_ExtractTest(command.constData()) != NV_OK) return {};
  return {{{}, kCreated + jpg}};
}

Messages ExtractPageThreeToPdf(const SamplePaths& p) {
  const QString output = p.Output(QStringLiteral("Textsearch_Page3.pdf"));
  const int r = SavePages(p, "3", output);
  return {{{}, r == NV_OK ? kCreated + output : Returned("NV_SavePDFPages", r)}};
}

Messages ExtractSelectedPageToJpg(const SamplePaths& p, int page) {
  if (NV_CheckPDF(PathBytes(p.good_pdf).constData()) != NV_CHECK_USABLE) return {};
  const QString jpg = p.Output(QStringLiteral("Good_Page") + Number(page) + QStringLiteral(".jpg"));
  const int32_t width = 600;
  const int32_t quality = 85;
  const int32_t page_number = page;
  // The call takes page, width and quality by address, so they need int32_t variables that last
  // until it returns.
  const int e = NV_ExtractJPG(PathBytes(p.good_pdf).constData(), &page_number,
                              PathBytes(jpg).constData(), &width, &quality);
  return {{{}, e == NV_OK ? QStringLiteral("Jpg image successfully output from the PDF page")
                      : QStringLiteral("Error generating the .Jpg from the selected PDF page")}};
}

Messages ExtractSelectedPages(const SamplePaths& p) {
  const QString output = p.Output(QStringLiteral("Good_SelectedPages.pdf"));
  const int r = SavePages(p, "1,3-5", output);
  // The general text comes first and the two known codes replace it, so any other code is still
  // reported.
  QString text = Returned("NV_SavePDFPages", r);
  if (r == NV_OK) text = kCreated + output;
  if (r == NV_DOC_OUTPUT_EXISTS) text = kOutputExists;
  return {{QStringLiteral("Extract PDF Pages"), text}};
}

Messages SplitIntoPages(const SamplePaths& p) {
  const QString folder = p.Output(QStringLiteral("Good_Split"));
  const int r = NV_SplitPDF(PathBytes(p.good_pdf).constData(), PathBytes(folder).constData());
  QString text = Returned("NV_SplitPDF", r);
  // A result of 1 or more is the number of PDFs made, not a code.
  if (r >= 1) text = kCreated + Number(r) + QStringLiteral(" one-page PDFs in ") + folder;
  if (r == NV_DOC_OUTPUT_EXISTS) text = QStringLiteral("The output folder already exists. Choose a new folder name.");
  return {{QStringLiteral("Split PDF"), text}};
}

Messages ExtractBookmarks(const SamplePaths& p) {
  const QString pdf = SamplePath(p.current, QStringLiteral("Bookmarks.pdf"));
  // The size given to the call is the size allocated here; the two must change together.
  std::vector<char> records(core::kBookmarkTextBytes, '\0');
  const int n = NV_GetPDFBookmarks(PathBytes(pdf).constData(), records.data(), core::kBookmarkTextBytes, 1);
  QString text;
  // A negative count is an error code, 0 means no bookmarks, and only a positive count has records
  // to format.
  if (n < 0) text = Returned("NV_GetPDFBookmarks", n);
  if (n == 0) text = QStringLiteral("This PDF has no bookmarks that point to its pages.");
  if (n > 0) text = FromCore(core::BookmarkPopup(records.data(), n));
  return {{QStringLiteral("Extract PDF Bookmarks"), text}};
}

Messages ExtractPageText(const SamplePaths& p) {
  std::vector<char> text(kPageTextBytes, '\0');
  const int n = NV_GetPDFPageText(PathBytes(p.textsearch_pdf).constData(), 2, text.data(), kPageTextBytes);
  // fromUtf8 stops at the first NUL, so the zeros left in the buffer are not shown.
  if (n > 0) return {{QStringLiteral("Extracted PDF Text"), QString::fromUtf8(text.data())}};
  const QString caption = QStringLiteral("Extract PDF Text");
  if (n == 0) return {{caption, QStringLiteral("This page has no extractable text.")}};
  if (n == NV_TEXT_DOES_NOT_FIT) return {{caption, QStringLiteral("The text buffer is too small. Increase Loc:PageTextC.")}};
  return {{caption, Returned("NV_GetPDFPageText", n)}};
}

}  // namespace vexbed
