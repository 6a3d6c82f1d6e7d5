/*
 * Carries a print job out on a printer's device context, turning GDI's results into true or false.
 * PDFium draws straight into the context between StartPage and EndPage; nothing made with PDFium
 * is kept, so EndPages stays the base class's.
 */
#include "render/win32/printer_surface.h"

#include "pdfium_win32_api.h"
#include "platform/win32/wide_text.h"

namespace nv::print::gdi {

static_assert(sizeof(void*) != 4 || sizeof(DOCINFOW) == 20, "the 32-bit structure");

NvPrintMeasures PrinterSurface::Measures() {
  return {GetDeviceCaps(dc_, HORZRES), GetDeviceCaps(dc_, VERTRES),
          GetDeviceCaps(dc_, LOGPIXELSX), GetDeviceCaps(dc_, LOGPIXELSY)};
}

bool PrinterSurface::StartDocument(const std::string& document_name) {
  const auto wide = platform::Widen(document_name);
  if (!wide) return false;
  document_name_ = *wide;
  DOCINFOW document{};
  document.cbSize = sizeof document;
  document.lpszDocName = document_name_.c_str();
  // GDI's document and page calls report failure as zero or a negative number, so a test for
  // nonzero would not do.
  return StartDocW(dc_, &document) > 0;
}

// The leading :: reaches GDI's function; without it the name would mean this method.
bool PrinterSurface::StartPage() { return ::StartPage(dc_) > 0; }

// PDFium answers nothing here; a device that fails shows it at EndPage.
bool PrinterSurface::DrawPage(const SourcePage& page, const PagePlacement& placement) {
  FPDF_RenderPage(dc_, page.page, placement.x, placement.y, placement.width, placement.height, 0,
                  kPrintRenderFlags);
  return true;
}

bool PrinterSurface::EndPage() { return ::EndPage(dc_) > 0; }

bool PrinterSurface::EndDocument() { return EndDoc(dc_) > 0; }

void PrinterSurface::AbortDocument() { AbortDoc(dc_); }

}  // namespace nv::print::gdi
