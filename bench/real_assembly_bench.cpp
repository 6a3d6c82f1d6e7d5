// Page assembly on 1000 pages of a real document (embedded fonts, links),
// against qpdf on the same file: a copy of every page, one file per page,
// the document merged with itself, and every page turned. Copied pages are
// checked for content they lost, which parses every page of the copy (for a
// split, of one copy of the whole document); rotation loads every page twice.
#include <cstdio>
#include <filesystem>
#include <string>

#include "harness.h"
#include "nolvane.h"
#include "real_document.h"

namespace bench {
namespace {

namespace fs = std::filesystem;

constexpr int kPages = 1000;

std::function<void()> Removing(const fs::path& output) {
  return [output] { fs::remove_all(output); };
}

void RealAssembly(const Context& context, Table& table) {
  const auto path = RealDocument(context, kPages);
  if (!path) {
    std::fprintf(stderr, "real-assembly: skipped (needs qpdf and %s or apt-get download)\n",
                 kRealDocumentPackage);
    return;
  }
  const std::string in = ShellQuote(*path);
  const fs::path out = context.work / "real-out.pdf";
  const std::string to = ShellQuote(out.string());
  const std::string name = "1000 real pages";

  table.Add(name, "NV_SavePDFPages 1-1000", MedianMs(context.runs, [&] {
              NV_SavePDFPages(path->c_str(), "1-1000", out.c_str());
            }, Removing(out)),
            "qpdf --empty --pages 1-1000",
            MedianCommandMs(context.runs, "qpdf --empty --pages " + in + " 1-1000 -- " + to,
                            Removing(out)));

  const fs::path folder = context.work / "real-split";
  const std::string into = ShellQuote(folder.string());
  table.Add(name, "NV_SplitPDF", MedianMs(context.runs, [&] {
              NV_SplitPDF(path->c_str(), folder.c_str());
            }, Removing(folder)),
            "qpdf --split-pages",
            MedianCommandMs(context.runs,
                            "mkdir " + into + " && qpdf --split-pages " + in + " " +
                                ShellQuote((folder / "page.pdf").string()),
                            Removing(folder)));

  const std::string list = *path + "|" + *path;
  int32_t failed_item = 0;
  table.Add(name, "NV_MergePDFs, itself twice", MedianMs(context.runs, [&] {
              NV_MergePDFs(list.c_str(), out.c_str(), &failed_item);
            }, Removing(out)),
            "qpdf --empty --pages, itself twice",
            MedianCommandMs(context.runs, "qpdf --empty --pages " + in + " " + in + " -- " + to,
                            Removing(out)));

  table.Add(name, "NV_RotatePDFAllPages 90", MedianMs(context.runs, [&] {
              NV_RotatePDFAllPages(path->c_str(), 90, out.c_str());
            }, Removing(out)),
            "qpdf --rotate=+90",
            MedianCommandMs(context.runs, "qpdf --rotate=+90 " + in + " " + to, Removing(out)));
}

const WorkloadRegistrar real_assembly{{"real-assembly", RealAssembly}};

}  // namespace
}  // namespace bench
