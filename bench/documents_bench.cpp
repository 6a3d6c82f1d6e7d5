// Per-call cost of NV_GetPageCount, which initialises PDFium, loads the
// document and destroys PDFium again on every call, against peers that
// answer the same question as whole processes.
#include <string>

#include "pdfium_api.h"
#include "harness.h"
#include "nolvane.h"
#include "samples/fixtures.h"
#include "samples/pdf_builder.h"

namespace bench {
namespace {

// The load alone, with PDFium initialised once outside the timing: what a
// call would cost without the per-call engine start and stop.
double LoadOnlyMs(const Context& context, const std::string& path) {
  FPDF_InitLibrary();
  const double ms = MedianMs(context.runs * 4, [&] {
    FPDF_DOCUMENT document = FPDF_LoadDocument(path.c_str(), nullptr);
    FPDF_GetPageCount(document);
    FPDF_CloseDocument(document);
  });
  FPDF_DestroyLibrary();
  return ms;
}

void PageCount(const Context& context, Table& table) {
  for (const int pages : {1, 500}) {
    const std::string path = (context.work / ("count-" + std::to_string(pages) + ".pdf")).string();
    nvtest::WriteFile(path, nvtest::NumberedPdf(pages));
    const std::string name = "page count, " + std::to_string(pages) + " page(s)";
    const double call = MedianMs(context.runs * 4, [&] { NV_GetPageCount(path.c_str()); });
    const double load = LoadOnlyMs(context, path);
    table.Add(name, "NV_GetPageCount (in process)", call, "load only, engine kept up", load);
    const double ours = MedianCommandMs(context.runs, ShellQuote(context.cli) + " pages " + ShellQuote(path));
    table.Add(name, "nolvane pages (process)", ours, "qpdf --show-npages",
              MedianCommandMs(context.runs, "qpdf --show-npages " + ShellQuote(path)));
    table.Add(name, "nolvane pages (process)", ours, "pdfinfo",
              MedianCommandMs(context.runs, "pdfinfo " + ShellQuote(path)));
  }
}

const WorkloadRegistrar page_count{{"page-count", PageCount}};

}  // namespace
}  // namespace bench
