/*
 * Makes a PDF whose pages each carry one numbered line, 72 points from the left and 100 below the
 * top edge, worded by NumberedPageText.
 */
#include "samples/fixtures.h"

#include "samples/pdf_builder.h"

namespace nvtest {

std::string NumberedPageText(int page_number) { return "Page " + std::to_string(page_number); }

std::string NumberedPdf(int pages, double width, double height) {
  PdfBuilder builder;
  for (int i = 1; i <= pages; ++i) {
    SamplePage page;
    page.width = width;
    page.height = height;
    page.text.push_back({.x = 72, .y = height - 100, .font_size = 24, .text = NumberedPageText(i)});
    builder.AddPage(std::move(page));
  }
  return builder.Bytes();
}

}  // namespace nvtest
