// Pages whose fonts are not embedded: PDFium looks for substitutes among the
// installed faces, which on Linux it would scan again after every start; the
// library serves them from a list it keeps. A repeated render of such a page
// (NV_ExtractJPG, a whole call each time) beside the same page with its font
// embedded; and PDFium started, loaded, rendered and stopped directly, with
// its own scan of the font folders, for the same two pages.
#include <cstdio>
#include <filesystem>
#include <string>

#include "pdfium_api.h"
#include "harness.h"
#include "nolvane.h"
#include "samples/font_pdfs.h"
#include "samples/pdf_builder.h"
#include "samples/temp_folder.h"

namespace bench {
namespace {

// The installed regular face the substitute page asks for by name.
constexpr const char* kFaceFile = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";

void Export(const Context& context, const std::string& pdf) {
  const std::string jpg = (context.work / "fonts.jpg").string();
  const int32_t page = 1, width = 900, quality = 88;
  NV_ExtractJPG(pdf.c_str(), &page, jpg.c_str(), &width, &quality);
}

// One start, load, render and stop of PDFium as it comes.
void Direct(const std::string& pdf) {
  FPDF_InitLibrary();
  FPDF_DOCUMENT document = FPDF_LoadDocument(pdf.c_str(), nullptr);
  FPDF_PAGE page = FPDF_LoadPage(document, 0);
  FPDF_BITMAP bitmap = FPDFBitmap_CreateEx(900, 120, FPDFBitmap_BGR, nullptr, 0);
  FPDF_RenderPageBitmap(bitmap, page, 0, 0, 900, 120, 0, 0);
  FPDFBitmap_Destroy(bitmap);
  FPDF_ClosePage(page);
  FPDF_CloseDocument(document);
  FPDF_DestroyLibrary();
}

// Every file in the folders PDFium scans on Linux.
size_t InstalledFontFiles() {
  size_t files = 0;
  std::error_code error;
  for (const char* folder : {"/usr/share/fonts", "/usr/share/X11/fonts/Type1",
                             "/usr/share/X11/fonts/TTF", "/usr/local/share/fonts"}) {
    for (std::filesystem::recursive_directory_iterator entry(folder, error), end; entry != end;
         entry.increment(error)) {
      files += entry->is_regular_file(error);
    }
  }
  return files;
}

void SubstituteFonts(const Context& context, Table& table) {
  if (!std::filesystem::exists(kFaceFile)) {
    std::fprintf(stderr, "fonts: skipped (needs fonts-liberation2)\n");
    return;
  }
  const std::string substitute = (context.work / "substitute.pdf").string();
  const std::string embedded = (context.work / "embedded.pdf").string();
  nvtest::WriteFile(substitute, nvtest::SubstituteFontPdf({{"Liberation#20Sans", 32, 400}}));
  nvtest::WriteFile(embedded, nvtest::EmbeddedFontPdf(nvtest::ReadFile(kFaceFile)));
  const std::string name =
      "font page, " + std::to_string(InstalledFontFiles()) + " font files installed";
  // The two pages in turn, so that a drift of the machine falls on both;
  // many calls, since each waits for the disk to take the JPEG, whose
  // time varies by milliseconds.
  const int runs = context.runs * 20;
  const auto [export_substitute, export_embedded] = PairedMedianMs(
      runs, [&] { Export(context, substitute); }, [&] { Export(context, embedded); });
  table.Add(name, "NV_ExtractJPG, substitute face", export_substitute,
            "NV_ExtractJPG, same face embedded", export_embedded);
  const auto [direct_substitute, direct_embedded] =
      PairedMedianMs(runs, [&] { Direct(substitute); }, [&] { Direct(embedded); });
  table.Add(name, "PDFium direct, substitute face", direct_substitute,
            "PDFium direct, same face embedded", direct_embedded);
}

const WorkloadRegistrar fonts{{"fonts", SubstituteFonts}};

}  // namespace
}  // namespace bench
