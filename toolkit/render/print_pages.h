// The print job: every chosen page loaded, fitted and centred, and drawn on
// a print surface: a device context that PDFium renders into directly
// (Windows), or a PDF of sheets that holds each page as a form object (the
// print module's job; render/posix/sheet_document.h).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "frame/call_frame.h"
#include "frame/pdfium_owners.h"
#include "print_module/print_module_interface.h"
#include "render/print_fit.h"
#include "render/print_source.h"

namespace nv::print {

// Annotations drawn, the page rendered for printing, images not cached
// across pages (0xA01).
inline constexpr int kPrintRenderFlags =
    FPDF_ANNOT | FPDF_PRINTING | FPDF_RENDER_LIMITEDIMAGECACHE;

// One page of the file being printed, loaded for the job.
struct SourcePage {
  FPDF_DOCUMENT document;
  int index;  // 0-based
  FPDF_PAGE page;
};

// What a job is printed on. Each call but Measures and Cancelled answers
// false on failure.
class PrintSurface {
 public:
  virtual ~PrintSurface() = default;
  virtual NvPrintMeasures Measures() = 0;
  virtual bool StartDocument(const std::string& document_name) = 0;
  virtual bool StartPage() = 0;
  // The loaded page, drawn at its place on the printable area.
  virtual bool DrawPage(const SourcePage& page, const PagePlacement& placement) = 0;
  virtual bool EndPage() = 0;
  // Called in the job's engine session on every way out of it: `complete`
  // after the last page was drawn, when what the surface made with PDFium
  // is finished; otherwise it is only dropped. Every PDFium object of the
  // surface is gone when it returns.
  virtual bool EndPages(bool /*complete*/) { return true; }
  // The job is complete and goes to the printer.
  virtual bool EndDocument() = 0;
  // Discards everything sent since StartDocument.
  virtual void AbortDocument() = 0;
  // True once the user has stopped the job; it is then aborted before it
  // reaches the printer.
  virtual bool Cancelled() { return false; }
};

// The ranges to print: one from 1 to the page count for all pages, else the
// dialog's ranges when there are 1 to 64 of them, each within 1 to the page
// count and not reversed; nothing otherwise.
std::optional<std::vector<NvPrintRange>> ChosenRanges(const NvPrintChoice& choice,
                                                      int page_count);

// Prints the pages of each range in the order given, a page named twice
// twice, each fitted and centred, in one engine session for the whole job
// and with the document loaded anew for every page. Any failure aborts the
// whole job, and so does the user's stop, which answers NV_PRINT_CANCELLED.
// NV_OK, or an NV_PRINT_* code.
ResultCode PrintPages(PrintSurface& surface, const PrintSource& source,
                      const std::string& document_name, std::span<const NvPrintRange> ranges);

}  // namespace nv::print
