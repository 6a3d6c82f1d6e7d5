// The print job: every chosen page rendered by PDFium in bands and handed
// to a print device, which the print module provides (and tests fake).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "frame/call_frame.h"
#include "print_module/print_module_interface.h"
#include "render/print_source.h"

namespace nv::print {

// What a job is printed on. Each call but Measures answers false on failure.
class PrintDevice {
 public:
  virtual ~PrintDevice() = default;
  virtual NvPrintMeasures Measures() = 0;
  virtual bool StartDocument(const std::string& document_name) = 0;
  virtual bool StartPage() = 0;
  virtual bool DrawBand(const NvPrintBand& band) = 0;
  virtual bool EndPage() = 0;
  // The job is complete and goes to the printer.
  virtual bool EndDocument() = 0;
  // Discards everything sent since StartDocument.
  virtual void AbortDocument() = 0;
};

// The ranges to print: one from 1 to the page count for all pages, else the
// dialog's ranges when there are 1 to 64 of them, each within 1 to the page
// count and not reversed; nothing otherwise.
std::optional<std::vector<NvPrintRange>> ChosenRanges(const NvPrintChoice& choice,
                                                      int page_count);

// Prints the pages of each range in the order given, a page named twice
// twice, each fitted and centred, in one engine session for the whole job
// and with the document loaded anew for every page. Any failure aborts the
// whole job. NV_OK, or an NV_PRINT_* code.
ResultCode PrintPages(PrintDevice& device, const PrintSource& source,
                      const std::string& document_name, std::span<const NvPrintRange> ranges);

}  // namespace nv::print
