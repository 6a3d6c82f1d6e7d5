// One owner type per PDFium handle, so every handle closes on every way out.
// Declare them after the EngineSession, pages after their documents, so they
// close first.
#pragma once

#include <memory>

#include "pdfium_api.h"

namespace nv {

struct DocumentCloser {
  void operator()(FPDF_DOCUMENT document) const { FPDF_CloseDocument(document); }
};
struct PageCloser {
  void operator()(FPDF_PAGE page) const { FPDF_ClosePage(page); }
};
struct TextPageCloser {
  void operator()(FPDF_TEXTPAGE text_page) const { FPDFText_ClosePage(text_page); }
};
struct SearchCloser {
  void operator()(FPDF_SCHHANDLE search) const { FPDFText_FindClose(search); }
};
struct BitmapDestroyer {
  void operator()(FPDF_BITMAP bitmap) const { FPDFBitmap_Destroy(bitmap); }
};
struct XObjectCloser {
  void operator()(FPDF_XOBJECT xobject) const { FPDF_CloseXObject(xobject); }
};
struct PageObjectDestroyer {
  void operator()(FPDF_PAGEOBJECT object) const { FPDFPageObj_Destroy(object); }
};

using ScopedDocument = std::unique_ptr<fpdf_document_t__, DocumentCloser>;
using ScopedPage = std::unique_ptr<fpdf_page_t__, PageCloser>;
using ScopedTextPage = std::unique_ptr<fpdf_textpage_t__, TextPageCloser>;
using ScopedSearch = std::unique_ptr<fpdf_schhandle_t__, SearchCloser>;
using ScopedBitmap = std::unique_ptr<fpdf_bitmap_t__, BitmapDestroyer>;
using ScopedXObject = std::unique_ptr<fpdf_xobject_t__, XObjectCloser>;
// A page object until a page takes it over (then released).
using LoosePageObject = std::unique_ptr<fpdf_pageobject_t__, PageObjectDestroyer>;

}  // namespace nv
