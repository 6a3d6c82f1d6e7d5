// The print module's job as a PDF: every printed page becomes a new page of
// the sheet's size that holds the source page as a form object, fitted and
// centred on the printable area. The pages stay vectors, so the job is about
// as large as the pages it prints, and the spooler prints it unscaled.
#pragma once

#include <cstddef>
#include <cstdint>

#include "frame/pdfium_owners.h"
#include "render/print_pages.h"

namespace nv::print {

class SheetDocument : public PrintSurface {
 public:
  bool StartPage() override { return true; }
  bool DrawPage(const SourcePage& page, const PagePlacement& placement) final;
  bool EndPage() override { return true; }
  // Writes the finished PDF out through WriteBytes.
  bool EndPages(bool complete) final;

  // The chosen sheet; the placements are on the printable area of Measures.
  virtual NvPrintSheet Sheet() = 0;
  // Bytes of the finished PDF, in order; false stops the writing.
  virtual bool WriteBytes(const uint8_t* bytes, size_t size) = 0;

 private:
  // The sheet of one page, as the only page of `single`.
  bool MakeSheet(FPDF_DOCUMENT single, const SourcePage& page, const PagePlacement& placement);

  ScopedDocument sheets_;  // made on the first page, in the job's engine session
  int sheet_count_ = 0;
};

}  // namespace nv::print
