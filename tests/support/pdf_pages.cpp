/*
 * Opens a written PDF inside an engine session and reduces its pages to values that tests can
 * compare. Texts and rotations share one loop that applies a reader function to each page, while
 * rendering loads just the page asked for.
 */
#include "support/pdf_pages.h"

#include <cmath>
#include <functional>

#include "frame/engine_session.h"
#include "base/unicode.h"

namespace nvtest {
namespace {

// Runs read for every page of the document, inside an engine session.
template <class Value>
std::vector<Value> ForEachPage(const std::string& pdf_path,
                               const std::function<Value(FPDF_PAGE)>& read) {
  // Declared before the document so that it is destroyed after it: the document closes while the
  // session still lives.
  nv::EngineSession session;
  const nv::ScopedDocument document = session.LoadDocument(pdf_path);
  std::vector<Value> values;
  if (!document) return values;
  for (int i = 0; i < FPDF_GetPageCount(document.get()); ++i) {
    const nv::ScopedPage page(FPDF_LoadPage(document.get(), i));
    // A page that fails to load still adds an empty value, so index i in the result stays page i
    // of the document.
    values.push_back(page ? read(page.get()) : Value{});
  }
  return values;
}

std::string TextOf(FPDF_PAGE page) {
  const nv::ScopedTextPage text(FPDFText_LoadPage(page));
  if (!text) return {};
  const int count = FPDFText_CountChars(text.get());
  // PDFium ends the text with a null unit, hence the extra element, which the resize below drops
  // again.
  std::u16string units(count + 1, u'\0');
  FPDFText_GetText(text.get(), 0, count, reinterpret_cast<unsigned short*>(units.data()));
  units.resize(count);
  return nv::Utf16ToUtf8(units).value_or("");
}

std::string Render(FPDF_PAGE page, int width_px) {
  const double aspect = FPDF_GetPageHeightF(page) / FPDF_GetPageWidthF(page);
  // The height follows the page's proportions: a 595 x 842 page at 100 pixels wide gives 141.5,
  // rounded to 142.
  const int height_px = static_cast<int>(std::lround(width_px * aspect));
  const nv::ScopedBitmap bitmap(
      FPDFBitmap_CreateEx(width_px, height_px, FPDFBitmap_BGR, nullptr, 0));
  FPDFBitmap_FillRect(bitmap.get(), 0, 0, width_px, height_px, 0xFFFFFFFF);
  FPDF_RenderPageBitmap(bitmap.get(), page, 0, 0, width_px, height_px, 0, FPDF_ANNOT);
  const auto* pixels = static_cast<const char*>(FPDFBitmap_GetBuffer(bitmap.get()));
  // Copies whole rows by stride, which may exceed width_px * 3, into a string that outlives the
  // bitmap.
  return std::string(pixels, static_cast<size_t>(FPDFBitmap_GetStride(bitmap.get())) * height_px);
}

}  // namespace

std::vector<std::string> PageTexts(const std::string& pdf_path) {
  return ForEachPage<std::string>(pdf_path, TextOf);
}

std::vector<int> PageRotations(const std::string& pdf_path) {
  return ForEachPage<int>(pdf_path, FPDFPage_GetRotation);
}

std::string RenderedPixels(const std::string& pdf_path, int page_index, int width_px) {
  nv::EngineSession session;
  const nv::ScopedDocument document = session.LoadDocument(pdf_path);
  if (!document) return {};
  const nv::ScopedPage page(FPDF_LoadPage(document.get(), page_index));
  if (!page) return {};
  return Render(page.get(), width_px);
}

}  // namespace nvtest
