// nolvane-page-rotations FILE.pdf: prints the page count and every page's
// rotation in degrees as PDFium reads them, one line, for the reader checks
// of bench/reader_checks.py; a page that does not load prints "x". Exits 1
// when the file does not load.
#include <cstdio>

#include "pdfium_api.h"

namespace {

constexpr int kDegreesPerQuarterTurn = 90;

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: nolvane-page-rotations FILE.pdf\n");
    return 2;
  }
  FPDF_InitLibrary();
  const FPDF_DOCUMENT document = FPDF_LoadDocument(argv[1], nullptr);
  if (document == nullptr) {
    FPDF_DestroyLibrary();
    return 1;
  }
  const int pages = FPDF_GetPageCount(document);
  std::printf("%d", pages);
  for (int index = 0; index < pages; ++index) {
    const FPDF_PAGE page = FPDF_LoadPage(document, index);
    if (page == nullptr) {
      std::printf(" x");
      continue;
    }
    std::printf(" %d", FPDFPage_GetRotation(page) * kDegreesPerQuarterTurn);
    FPDF_ClosePage(page);
  }
  std::printf("\n");
  FPDF_CloseDocument(document);
  FPDF_DestroyLibrary();
  return 0;
}
