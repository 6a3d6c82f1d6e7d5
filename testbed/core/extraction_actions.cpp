/*
 * Each action calls the library on a sample PDF and turns its return code into at most one
 * message. Returned supplies the text for codes that have no wording of their own here. The two
 * actions that make a JPG check the PDF first and return no message at all when it is not usable,
 * so the caller has nothing to show.
 */
#include "core/extraction_actions.h"

#include <string>
#include <vector>

#include "core/bookmarks.h"
#include "core/text.h"
#include "nolvane.h"

namespace vexbed::core {

namespace {

constexpr char kCreated[] = "Created ";
constexpr char kOutputExists[] = "Output already exists. Rename it before running again.";

std::string Number(int value) { return std::to_string(value); }

int SavePages(const SamplePaths& p, const char* pages, const std::string& output) {
  return NV_SavePDFPages(p.good_pdf.c_str(), pages, output.c_str());
}

}  // namespace

Messages ExtractPageOneToJpg(const SamplePaths& p) {
  constexpr int kPage = 1;
  constexpr int kWidth = 600;
  constexpr int kQuality = 50;
  const std::string jpg = p.Output("Good_Page1.Jpg");
  if (NV_CheckPDF(p.good_pdf.c_str()) != NV_CHECK_USABLE) return {};
  // NV_ExtractTest takes its arguments as one string: PDF, page, output, width and quality joined
  // by bars, ending in "|600|50" here.
  const std::string command =
      p.good_pdf + '|' + Number(kPage) + '|' + jpg + '|' + Number(kWidth) + '|' + Number(kQuality);
  if (NV_ExtractTest(command.c_str()) != NV_OK) return {};
  return {{{}, kCreated + jpg}};
}

Messages ExtractPageThreeToPdf(const SamplePaths& p) {
  const std::string output = p.Output("Textsearch_Page3.pdf");
  const int r = SavePages(p, "3", output);
  return {{{}, r == NV_OK ? kCreated + output : Returned("NV_SavePDFPages", r)}};
}

Messages ExtractSelectedPageToJpg(const SamplePaths& p, int page) {
  if (NV_CheckPDF(p.good_pdf.c_str()) != NV_CHECK_USABLE) return {};
  const std::string jpg = p.Output("Good_Page" + Number(page) + ".jpg");
  // NV_ExtractJPG takes page, width and quality by address, so each needs a variable of its own.
  const int32_t width = 600;
  const int32_t quality = 85;
  const int32_t page_number = page;
  const int e = NV_ExtractJPG(p.good_pdf.c_str(), &page_number, jpg.c_str(), &width, &quality);
  return {{{}, e == NV_OK ? "Jpg image successfully output from the PDF page"
                          : "Error generating the .Jpg from the selected PDF page"}};
}

Messages ExtractSelectedPages(const SamplePaths& p) {
  const std::string output = p.Output("Good_SelectedPages.pdf");
  const int r = SavePages(p, "1,3-5", output);
  // The general wording comes first and is replaced when r is a code with its own text.
  std::string text = Returned("NV_SavePDFPages", r);
  if (r == NV_OK) text = kCreated + output;
  if (r == NV_DOC_OUTPUT_EXISTS) text = kOutputExists;
  return {{"Extract PDF Pages", text}};
}

Messages SplitIntoPages(const SamplePaths& p) {
  const std::string folder = p.Output("Good_Split");
  const int r = NV_SplitPDF(p.good_pdf.c_str(), folder.c_str());
  std::string text = Returned("NV_SplitPDF", r);
  // A successful split returns the number of PDFs written, hence the test for 1 or more instead of
  // NV_OK.
  if (r >= 1) text = kCreated + Number(r) + " one-page PDFs in " + folder;
  if (r == NV_DOC_OUTPUT_EXISTS) text = "The output folder already exists. Choose a new folder name.";
  return {{"Split PDF", text}};
}

Messages ExtractBookmarks(const SamplePaths& p) {
  const std::string pdf = SamplePath(p.current, "Bookmarks.pdf");
  std::vector<char> records(kBookmarkTextBytes, '\0');
  const int n = NV_GetPDFBookmarks(pdf.c_str(), records.data(), kBookmarkTextBytes, 1);
  std::string text;
  if (n < 0) text = Returned("NV_GetPDFBookmarks", n);
  if (n == 0) text = "This PDF has no bookmarks that point to its pages.";
  // The buffer is read up to its first NUL. n is only an upper bound for the lines: the popup
  // stops earlier at a record without its CR LF, while its heading still gives n.
  if (n > 0) text = BookmarkPopup(records.data(), n);
  return {{"Extract PDF Bookmarks", text}};
}

Messages ExtractPageText(const SamplePaths& p) {
  std::vector<char> text(kPageTextBytes, '\0');
  const int n = NV_GetPDFPageText(p.textsearch_pdf.c_str(), 2, text.data(), kPageTextBytes);
  // A positive n only marks success here; the text is taken up to its first NUL, and invalid UTF-8
  // is replaced before it goes into the message.
  if (n > 0) return {{"Extracted PDF Text", ReplacingInvalidUtf8(text.data())}};
  const std::string caption = "Extract PDF Text";
  if (n == 0) return {{caption, "This page has no extractable text."}};
  if (n == NV_TEXT_DOES_NOT_FIT) return {{caption, "The text buffer is too small. Increase Loc:PageTextC."}};
  return {{caption, Returned("NV_GetPDFPageText", n)}};
}

}  // namespace vexbed::core
