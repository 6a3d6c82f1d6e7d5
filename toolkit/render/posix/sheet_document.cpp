#include "render/posix/sheet_document.h"

#include <memory>

namespace nv::print {
namespace {

constexpr double kPointsPerInch = 72;

// The placement, in device pixels from the printable area's top-left
// corner, as a matrix from the page's own points to the sheet's (PDF space,
// upwards from the bottom-left corner).
struct SheetMatrix {
  double a, d, e, f;
};

SheetMatrix PlaceOnSheet(const PagePlacement& placement, const NvPrintMeasures& measures,
                         const NvPrintSheet& sheet, double page_width, double page_height) {
  const double across = kPointsPerInch / measures.dots_per_inch_x;
  const double down = kPointsPerInch / measures.dots_per_inch_y;
  const double width = placement.width * across;
  const double height = placement.height * down;
  const double left = sheet.printable_left + placement.x * across;
  const double top = sheet.printable_top + placement.y * down;
  return {width / page_width, height / page_height, left, sheet.height - top - height};
}

// The form keeps only the page's contents, so what the page's annotations
// show when printed is made part of them first (in the loaded copy only).
bool AnnotationsMadeContent(FPDF_PAGE page) {
  return FPDFPage_Flatten(page, FLAT_PRINT) != FLATTEN_FAIL;
}

struct SheetWriter : FPDF_FILEWRITE {
  explicit SheetWriter(SheetDocument& target) : FPDF_FILEWRITE{1, &Write}, document(target) {}
  static int Write(FPDF_FILEWRITE* self, const void* data, unsigned long size) {
    auto* writer = static_cast<SheetWriter*>(self);
    return writer->document.WriteBytes(static_cast<const uint8_t*>(data), size) ? 1 : 0;
  }
  SheetDocument& document;
};

}  // namespace

bool SheetDocument::DrawPage(const SourcePage& page, const PagePlacement& placement) {
  if (!sheets_) sheets_.reset(FPDF_CreateNewDocument());
  if (!sheets_ || !AnnotationsMadeContent(page.page)) return false;
  // Each sheet is made in a document of its own and then copied over:
  // making a page's content walks its whole document, which here grows with
  // every sheet, so a long job would take time by the square of its pages.
  const ScopedDocument single(FPDF_CreateNewDocument());
  if (!single || !MakeSheet(single.get(), page, placement)) return false;
  constexpr int kOnlyPage = 0;
  if (!FPDF_ImportPagesByIndex(sheets_.get(), single.get(), &kOnlyPage, 1, sheet_count_)) return false;
  ++sheet_count_;
  return true;
}

bool SheetDocument::MakeSheet(FPDF_DOCUMENT single, const SourcePage& page,
                              const PagePlacement& placement) {
  const NvPrintSheet sheet = Sheet();
  const ScopedPage target(FPDFPage_New(single, 0, sheet.width, sheet.height));
  if (!target) return false;
  const ScopedXObject xobject(FPDF_NewXObjectFromPage(single, page.document, page.index));
  if (!xobject) return false;
  LoosePageObject form(FPDF_NewFormObjectFromXObject(xobject.get()));
  if (!form) return false;
  const SheetMatrix m = PlaceOnSheet(placement, Measures(), sheet, FPDF_GetPageWidth(page.page),
                                     FPDF_GetPageHeight(page.page));
  FPDFPageObj_Transform(form.get(), m.a, 0, 0, m.d, m.e, m.f);
  if (!FPDFPage_InsertObject(target.get(), form.get())) return false;
  form.release();  // the page owns it now
  return FPDFPage_GenerateContent(target.get()) != 0;
}

bool SheetDocument::EndPages(bool complete) {
  const ScopedDocument sheets = std::move(sheets_);
  if (!complete || !sheets) return false;
  SheetWriter writer(*this);
  return FPDF_SaveAsCopy(sheets.get(), &writer, FPDF_NO_INCREMENTAL) != 0;
}

}  // namespace nv::print
