/*
 * Builds a fixed set of sample PDFs and writes them under the caller's folder, one function for
 * each document or subfolder. Three of them go from TextPage through a PdfBuilder to disk, while
 * the damaged file and the merge parts start from NumberedPdf. The writers share no state, so
 * their order is free, but an exception from one skips the rest and leaves earlier files in place.
 */
#include "samples/testbed_pdfs.h"

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "samples/fixtures.h"
#include "samples/pdf_builder.h"
#include "samples/temp_folder.h"

namespace nvtest {

namespace {

std::string Inside(const std::string& folder, const char* name) { return folder + '/' + name; }

// Baselines start at y = 720 and drop 24 points a line, so the second is at 696. Nothing stops at
// the page's bottom: a 31st line would land at y = 0.
SamplePage TextPage(std::vector<std::string> lines) {
  SamplePage page;
  double y = 720;
  for (std::string& line : lines) {
    page.text.push_back({.x = 72, .y = y, .font_size = 14, .text = std::move(line)});
    y -= 24;
  }
  return page;
}

void WriteGoodPdf(const std::string& folder) {
  PdfBuilder builder;
  for (int n = 1; n <= kGoodPdfPages; ++n) {
    SamplePage page = TextPage({"Good.Pdf page " + std::to_string(n), "A page of the Nolvane sample document."});
    // Red runs from 0.3 on page 1 to 0.8 on page 6; more than 8 pages would push it past 1, the
    // top of the component range.
    page.rects.push_back({.rect = {.x = 72, .y = 560, .width = 468, .height = 80},
                          .color = {.r = 0.2 + 0.1 * n, .g = 0.5, .b = 0.8}});
    builder.AddPage(std::move(page));
  }
  std::vector<InfoEntry> info;
  for (const SampleMetadata& entry : kGoodPdfMetadata) {
    info.push_back({.key = entry.field, .value = PdfString::Literal(entry.value)});
  }
  builder.SetInfo(std::move(info));
  builder.WriteTo(Utf8Path(Inside(folder, "Good.Pdf")));
}

void WriteBadPdf(const std::string& folder) {
  const std::string whole = NumberedPdf(3);
  // Keeping only the first third cuts off the trailer that a PDF reader looks for at the end.
  WriteFile(Inside(folder, "Bad.Pdf"), TruncatedPdf(whole, whole.size() / 3));
}

void WriteTextsearchPdf(const std::string& folder) {
  PdfBuilder builder;
  builder.AddPage(TextPage({"Search page one: these lines contain the word to count.",
                            "Every page may contain something."}));
  builder.AddPage(TextPage({"Page two holds the text to extract.", "It has a second line."}));
  builder.AddPage(TextPage({"Page three: the moon keeps its orbit."}));
  builder.WriteTo(Utf8Path(Inside(folder, "Textsearch.Pdf")));
}

OutlineItem Bookmark(const char* title, int page_index, std::vector<OutlineItem> children = {}) {
  return {.title = PdfString::Literal(title), .target = OutlineTarget::Dest(page_index), .children = std::move(children)};
}

void WriteBookmarksPdf(const std::string& folder) {
  PdfBuilder builder;
  for (int n = 1; n <= 4; ++n) builder.AddPage(TextPage({"Bookmarks.pdf page " + std::to_string(n)}));
  builder.AddOutline(Bookmark("Introduction", 0));
  builder.AddOutline(
      Bookmark("Chapter 1", 1, {Bookmark("Section 1.1", 1), Bookmark("Section 1.2", 2, {Bookmark("Details", 2)})}));
  builder.AddOutline(Bookmark("Chapter 2", 3));
  builder.WriteTo(Utf8Path(Inside(folder, "Bookmarks.pdf")));
}

void WriteMergeFolder(const std::string& folder) {
  const std::string merge = Inside(folder, "Mergepdf");
  std::error_code error;
  // A folder that already exists sets no error, so only a real failure throws.
  std::filesystem::create_directories(Utf8Path(merge), error);
  if (error) throw std::runtime_error("cannot make the folder " + merge);
  WriteFile(Inside(merge, "Part1.pdf"), NumberedPdf(2));
  WriteFile(Inside(merge, "Part2.pdf"), NumberedPdf(3));
}

}  // namespace

void WriteTestBedPdfs(const std::string& folder) {
  WriteGoodPdf(folder);
  WriteBadPdf(folder);
  WriteTextsearchPdf(folder);
  WriteBookmarksPdf(folder);
  WriteMergeFolder(folder);
}

}  // namespace nvtest
