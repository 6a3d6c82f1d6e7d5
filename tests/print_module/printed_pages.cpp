/*
 * Writes pages that carry their number as white bars on black, and reads the number back from
 * pixels. ReadPrintedPages draws a printed PDF, and ReadPage finds the box around the dark pixels
 * and counts the white runs along its middle row. The two halves depend on each other: bars must
 * cross the middle of the page and have black on both sides. Reading starts and stops PDFium for
 * the whole process, so nothing else may be using it meanwhile.
 */
#include "print_module/printed_pages.h"

#include <algorithm>
#include <cstdint>

#include "pdfium_api.h"
#include "samples/pdf_builder.h"
#include "samples/temp_folder.h"

namespace nvprinttest {
namespace {

// Dark means an average below 128, so grey edges from scaling fall to one side: 127 three times
// gives 381, under 384.
bool Dark(const uint8_t* pixel) { return pixel[0] + pixel[1] + pixel[2] < 3 * 128; }

// Rendered at 72 dpi, one pixel per point.
PrintedPage ReadPage(FPDF_PAGE page) {
  PrintedPage printed;
  printed.sheet_width = FPDF_GetPageWidth(page);
  printed.sheet_height = FPDF_GetPageHeight(page);
  const int width = static_cast<int>(printed.sheet_width + 0.5);
  const int height = static_cast<int>(printed.sheet_height + 0.5);
  FPDF_BITMAP bitmap = FPDFBitmap_CreateEx(width, height, FPDFBitmap_BGRx, nullptr, 0);
  FPDFBitmap_FillRect(bitmap, 0, 0, width, height, 0xFFFFFFFF);
  FPDF_RenderPageBitmap(bitmap, page, 0, 0, width, height, 0, 0);
  const auto* pixels = static_cast<const uint8_t*>(FPDFBitmap_GetBuffer(bitmap));
  const int stride = FPDFBitmap_GetStride(bitmap);
  // These start values lie outside the page, so the first dark pixel replaces them all. On a blank
  // page right stays -1, and the bar loop below does not run.
  int left = width, top = height, right = -1, bottom = -1;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (Dark(pixels + y * stride + x * 4)) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  // Adding 1 turns the last dark pixel into the far edge: pixels 0 to 594 give 0 and 595.
  printed.left = left, printed.top = top, printed.right = right + 1, printed.bottom = bottom + 1;
  const int middle = (top + bottom) / 2;
  bool in_bar = false;
  for (int x = left; x <= right && middle >= 0; ++x) {
    const bool white = !Dark(pixels + middle * stride + x * 4);
    printed.bars += white && !in_bar;
    in_bar = white;
  }
  FPDFBitmap_Destroy(bitmap);
  return printed;
}

}  // namespace

std::string BarredPdf(int count, double width, double height, int unloadable) {
  nvtest::PdfBuilder builder;
  for (int page = 1; page <= count; ++page) {
    nvtest::SamplePage page_content{.width = width, .height = height, .loadable = page != unloadable};
    page_content.rects.push_back({.rect = {0, 0, width, height}, .color = {0, 0, 0}});
    // N bars and the black around them make 2N + 1 equal stripes. Page 2 at width 612 has stripes
    // of 122.4, with white starting at 122.4 and 367.2.
    const double bar = width / (2 * page + 1);
    for (int i = 0; i < page; ++i)
      page_content.rects.push_back(
          {.rect = {(2 * i + 1) * bar, height / 4, bar, height / 2}, .color = {1, 1, 1}});
    builder.AddPage(page_content);
  }
  return builder.Bytes();
}

std::vector<PrintedPage> ReadPrintedPages(const std::string& pdf_bytes) {
  nvtest::TempFolder folder;
  const std::string path = folder.File("printed.pdf");
  nvtest::WriteFile(path, pdf_bytes);
  std::vector<PrintedPage> pages;
  FPDF_InitLibrary();
  if (FPDF_DOCUMENT document = FPDF_LoadDocument(path.c_str(), nullptr)) {
    for (int i = 0; i < FPDF_GetPageCount(document); ++i) {
      FPDF_PAGE page = FPDF_LoadPage(document, i);
      pages.push_back(ReadPage(page));
      FPDF_ClosePage(page);
    }
    FPDF_CloseDocument(document);
  }
  FPDF_DestroyLibrary();
  return pages;
}

std::vector<int> PageNumbers(const std::vector<PrintedPage>& pages) {
  std::vector<int> numbers;
  for (const PrintedPage& page : pages) numbers.push_back(page.bars);
  return numbers;
}

}  // namespace nvprinttest
