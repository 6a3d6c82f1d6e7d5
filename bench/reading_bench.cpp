// Reading a real document: the text of every page, one NV_GetPDFPageText
// call per page (each one starting PDFium, loading the document and
// stopping PDFium again), and a forward find of a term that only the last
// page holds, against poppler's pdftotext on the same file.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "pdfium_api.h"
#include "harness.h"
#include "nolvane.h"
#include "real_document.h"

namespace bench {
namespace {

constexpr int kPages = 200;

std::string PageText(const std::string& path, int page) {
  static std::vector<char> buffer(1 << 22);
  const int32_t length = NV_GetPDFPageText(path.c_str(), page, buffer.data(), buffer.size());
  return length > 0 ? std::string(buffer.data(), length) : std::string();
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// A word of the last page (at least 8 visible ASCII characters) that no
// earlier page holds, in any case; checked with the find itself.
std::string LastPageOnlyTerm(const std::string& path) {
  std::string earlier;
  for (int page = 1; page < kPages; ++page) earlier += Lower(PageText(path, page));
  std::istringstream words(PageText(path, kPages));
  for (std::string word; words >> word;) {
    if (word.size() < 8 || !std::all_of(word.begin(), word.end(), ::isgraph)) continue;
    if (earlier.find(Lower(word)) != std::string::npos) continue;
    int32_t matches = 0;
    if (NV_FindPDFText(path.c_str(), 1, word.c_str(), &matches) == kPages) return word;
  }
  return {};
}

void DirectPageText(FPDF_DOCUMENT document, int index, std::vector<unsigned short>& units) {
  FPDF_PAGE page = FPDF_LoadPage(document, index);
  FPDF_TEXTPAGE text = FPDFText_LoadPage(page);
  FPDFText_GetText(text, 0, FPDFText_CountChars(text), units.data());
  FPDFText_ClosePage(text);
  FPDF_ClosePage(page);
}

// The same text through PDFium with the engine kept up, the document loaded
// once or once per page: this splits what a call's start, load and stop add.
double DirectTextMs(const Context& context, const std::string& path, bool reload_per_page) {
  FPDF_InitLibrary();
  std::vector<unsigned short> units(1 << 20);
  const double ms = MedianMs(context.runs, [&] {
    FPDF_DOCUMENT document = FPDF_LoadDocument(path.c_str(), nullptr);
    for (int index = 0; index < kPages; ++index) {
      if (reload_per_page && index > 0) {
        FPDF_CloseDocument(document);
        document = FPDF_LoadDocument(path.c_str(), nullptr);
      }
      DirectPageText(document, index, units);
    }
    FPDF_CloseDocument(document);
  });
  FPDF_DestroyLibrary();
  return ms;
}

void Reading(const Context& context, Table& table) {
  const auto path = RealDocument(context, kPages);
  if (!path || !HaveCommand("pdftotext")) {
    std::fprintf(stderr, "reading: skipped (needs qpdf, pdftotext and %s or apt-get download)\n",
                 kRealDocumentPackage);
    return;
  }
  const std::string quoted = ShellQuote(*path);
  const std::string name = "text of 200 real pages";
  const double ours = MedianMs(context.runs, [&] {
    for (int page = 1; page <= kPages; ++page) PageText(*path, page);
  });
  table.Add(name, "NV_GetPDFPageText x200", ours, "pdftotext, whole file",
            MedianCommandMs(context.runs, "pdftotext " + quoted + " -"));
  const int few_runs = std::max(3, context.runs / 5);
  table.Add(name, "NV_GetPDFPageText x200", ours, "pdftotext -f N -l N, x200",
            MedianCommandMs(few_runs, "for n in $(seq 1 " + std::to_string(kPages) +
                                          "); do pdftotext -f $n -l $n " + quoted + " -; done"));
  table.Add(name, "NV_GetPDFPageText x200", ours, "PDFium direct, engine up, loaded once",
            DirectTextMs(context, *path, false));
  table.Add(name, "NV_GetPDFPageText x200", ours, "PDFium direct, engine up, load per page",
            DirectTextMs(context, *path, true));

  const std::string term = LastPageOnlyTerm(*path);
  if (term.empty()) return;
  const std::string find_name = "find \"" + term + "\" (page 200 only)";
  const std::string grep = "pdftotext " + quoted + " - | grep -q -i -F " + ShellQuote(term);
  const double peer = MedianCommandMs(context.runs, grep);
  int32_t matches = 0;
  table.Add(find_name, "NV_FindPDFText", MedianMs(context.runs, [&] {
              NV_FindPDFText(path->c_str(), 1, term.c_str(), &matches);
            }),
            "pdftotext | grep -i", peer);
  table.Add(find_name, "nolvane find (process)",
            MedianCommandMs(context.runs, ShellQuote(context.cli) + " find " + quoted + " " + ShellQuote(term)),
            "pdftotext | grep -i", peer);
}

const WorkloadRegistrar reading{{"reading", Reading}};

}  // namespace
}  // namespace bench
