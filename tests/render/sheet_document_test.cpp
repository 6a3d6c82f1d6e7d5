// The print module's job as a PDF of sheets: each printed page a new page
// of the sheet's size holding the source page as a form object, fitted and
// centred on the printable area, annotations included.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/engine_session.h"
#include "frame/pdfium_owners.h"
#include "render/print_pages.h"
#include "render/posix/sheet_document.h"
#include "samples/pdf_builder.h"
#include "samples/temp_folder.h"

namespace {

using nvtest::PdfBuilder;

constexpr int kGrid = 720;  // dots per inch, a tenth of a point

// Around the printable area of an A4 sheet, in points.
struct Margins {
  double left = 0, top = 0, right = 0, bottom = 0;
};

// Keeps the bytes of the finished job.
class KeptSheets : public nv::print::SheetDocument {
 public:
  explicit KeptSheets(Margins margins = {}) : margins_(margins) {}

  std::string bytes;
  bool ended = false;

  NvPrintMeasures Measures() override {
    const double width = 595 - margins_.left - margins_.right;
    const double height = 842 - margins_.top - margins_.bottom;
    return {static_cast<int32_t>(width * 10), static_cast<int32_t>(height * 10), kGrid, kGrid};
  }
  NvPrintSheet Sheet() override { return {595, 842, margins_.left, margins_.top}; }
  bool StartDocument(const std::string&) override { return true; }
  bool WriteBytes(const uint8_t* data, size_t size) override {
    bytes.append(reinterpret_cast<const char*>(data), size);
    return true;
  }
  bool EndDocument() override { return ended = true; }
  void AbortDocument() override {}

 private:
  Margins margins_;
};

// One printed sheet as read back: its size and where the form lies (PDF
// space, points from the bottom-left corner).
struct ReadSheet {
  double width = 0, height = 0;
  int objects = 0;
  float left = 0, bottom = 0, right = 0, top = 0;
  uint32_t centre_pixel = 0;  // the sheet rendered at 72 dpi
};

std::vector<ReadSheet> ReadSheets(const std::string& bytes) {
  const nvtest::TempFolder folder;
  const std::string path = folder.File("job.pdf");
  nvtest::WriteFile(path, bytes);
  const nv::EngineSession session;
  const nv::ScopedDocument document(FPDF_LoadDocument(path.c_str(), nullptr));
  std::vector<ReadSheet> sheets;
  if (!document) return sheets;
  for (int i = 0; i < FPDF_GetPageCount(document.get()); ++i) {
    const nv::ScopedPage page(FPDF_LoadPage(document.get(), i));
    ReadSheet sheet{FPDF_GetPageWidth(page.get()), FPDF_GetPageHeight(page.get()),
                    FPDFPage_CountObjects(page.get())};
    if (sheet.objects == 1)
      FPDFPageObj_GetBounds(FPDFPage_GetObject(page.get(), 0), &sheet.left, &sheet.bottom,
                            &sheet.right, &sheet.top);
    const nv::ScopedBitmap bitmap(FPDFBitmap_CreateEx(595, 842, FPDFBitmap_BGRx, nullptr, 0));
    FPDFBitmap_FillRect(bitmap.get(), 0, 0, 595, 842, 0xFFFFFFFF);
    FPDF_RenderPageBitmap(bitmap.get(), page.get(), 0, 0, 595, 842, 0, 0);
    const auto* pixels = static_cast<const uint8_t*>(FPDFBitmap_GetBuffer(bitmap.get()));
    sheet.centre_pixel =
        *reinterpret_cast<const uint32_t*>(pixels + 421 * FPDFBitmap_GetStride(bitmap.get()) + 297 * 4) &
        0xFFFFFF;
    sheets.push_back(sheet);
  }
  return sheets;
}

std::string Print(const std::string& pdf, KeptSheets& sheets, std::vector<NvPrintRange> ranges) {
  const nvtest::TempFolder folder;
  const std::string path = folder.File("source.pdf");
  nvtest::WriteFile(path, pdf);
  const nv::print::PrintSource source(path);
  EXPECT_EQ(nv::print::PrintPages(sheets, source, "source.pdf", ranges), NV_PRINT_DONE);
  return sheets.bytes;
}

struct PlacedCase {
  const char* name;
  nvtest::SamplePage page;
  Margins margins;
  // Expected bounds of the form on the sheet.
  double left, bottom, right, top;
};

TEST(SheetDocument, EachPageIsOneFormFittedAndCentredOnASheet) {
  // The form's bounds are its contents': each page is filled black.
  const nvtest::FilledRect black{.rect = {0, 0, 595, 842}, .color = {0, 0, 0}};
  const nvtest::FilledRect black_landscape{.rect = {0, 0, 842, 595}, .color = {0, 0, 0}};
  // 595 / 842 of 595 points: the landscape page's height on the sheet.
  const double landscape_height = 595.0 * 595 / 842;
  const PlacedCase cases[] = {
      {"landscape page fitted to the width", {.width = 842, .height = 595, .rects = {black_landscape}}, {},
       0, (842 - landscape_height) / 2, 595, (842 + landscape_height) / 2},
      {"A4 page fills the sheet", {.width = 595, .height = 842, .rects = {black}}, {}, 0, 0, 595, 842},
      {"turned page keeps its turn", {.width = 595, .height = 842, .rotate = 90, .rects = {black}}, {},
       0, (842 - landscape_height) / 2, 595, (842 + landscape_height) / 2},
      {"printable area inside margins",
       {.width = 595, .height = 842, .rects = {black}},
       {.left = 20, .top = 30, .right = 20, .bottom = 10},
       // 555 x 802 printable: the width decides, 555 x 842 / 595 high,
       // centred between the top margin of 30 and the bottom one of 10.
       20, 10 + (802 - 555.0 * 842 / 595) / 2, 575, 812 - (802 - 555.0 * 842 / 595) / 2},
  };
  for (const PlacedCase& row : cases) {
    SCOPED_TRACE(row.name);
    PdfBuilder builder;
    builder.AddPage(row.page);
    KeptSheets sheets(row.margins);
    const auto read = ReadSheets(Print(builder.Bytes(), sheets, {{1, 1}}));
    EXPECT_TRUE(sheets.ended);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].width, 595);
    EXPECT_EQ(read[0].height, 842);
    EXPECT_EQ(read[0].objects, 1);
    constexpr double kTolerance = 0.2;  // points
    EXPECT_NEAR(read[0].left, row.left, kTolerance);
    EXPECT_NEAR(read[0].bottom, row.bottom, kTolerance);
    EXPECT_NEAR(read[0].right, row.right, kTolerance);
    EXPECT_NEAR(read[0].top, row.top, kTolerance);
    EXPECT_EQ(read[0].centre_pixel, 0u) << "the page's content is drawn";
  }
}

TEST(SheetDocument, PagesFollowTheRangesAndStayVectors) {
  PdfBuilder builder;
  for (int page = 1; page <= 3; ++page)
    builder.AddPage({.width = 100.0 * page, .height = 842,
                     .rects = {{.rect = {0, 0, 100.0 * page, 842}, .color = {0.5, 0.5, 0.5}}},
                     .text = {{.x = 10, .y = 400, .text = "page " + std::to_string(page)}}});
  KeptSheets sheets;
  const std::string job = Print(builder.Bytes(), sheets, {{3, 3}, {1, 2}, {2, 2}});
  const auto read = ReadSheets(job);
  std::vector<int> widths;
  for (const ReadSheet& sheet : read) widths.push_back(static_cast<int>(sheet.right - sheet.left + 0.5));
  // Fitted to the sheet's height, page N is 100 N points wide.
  EXPECT_EQ(widths, (std::vector<int>{300, 100, 200, 200}));
  EXPECT_LT(job.size(), 20000u) << "four sheets of a line of text each";
}

TEST(SheetDocument, AnnotationsArePrinted) {
  PdfBuilder builder;
  builder.AddPage({.width = 595, .height = 842,
                   .annotations = {{.rect = {197, 321, 200, 200}, .fill = {0, 0, 0}}}});
  KeptSheets sheets;
  const auto read = ReadSheets(Print(builder.Bytes(), sheets, {{1, 1}}));
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].centre_pixel, 0u) << "the square annotation shows in the middle";
}

}  // namespace
