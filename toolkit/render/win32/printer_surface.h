// A printer's device context as the surface a print job is drawn on: GDI's
// document and page calls, each page rendered straight into the context by
// PDFium, without an intermediate bitmap.
#pragma once

#include <windows.h>

#include <string>

#include "render/print_pages.h"

namespace nv::print::gdi {

class PrinterSurface final : public PrintSurface {
 public:
  // The context stays the caller's.
  explicit PrinterSurface(HDC dc) : dc_(dc) {}

  // HORZRES, VERTRES, LOGPIXELSX and LOGPIXELSY.
  NvPrintMeasures Measures() override;
  // StartDocW, named after the file, no output file, data type or flags.
  bool StartDocument(const std::string& document_name) override;
  bool StartPage() override;
  bool DrawPage(const SourcePage& page, const PagePlacement& placement) override;
  bool EndPage() override;
  bool EndDocument() override;
  // AbortDoc: the spooler discards the pages already sent.
  void AbortDocument() override;

 private:
  HDC dc_;
  std::wstring document_name_;  // alive for the whole job
};

}  // namespace nv::print::gdi
