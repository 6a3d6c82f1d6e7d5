// The commands on the real manual (1221 pages, 38,000 links) as processes,
// each beside its peer with peak memory and output size: page count, merge
// of three copies, rotation of every page, splits of 100, 500 and 1221
// pages, and the render of a text page deep in the document. The split is
// also run with every sync turned into a no-op (eatmydata), as an
// experiment that shows what the syncs cost.
#include <cstdio>
#include <filesystem>
#include <string>

#include "harness.h"
#include "real_document.h"

namespace bench {
namespace {

namespace fs = std::filesystem;

struct Manual {
  const Context& context;
  std::string path;  // shell-quoted
  Table& table;

  std::string Cli(const std::string& arguments) const {
    return ShellQuote(context.cli) + " " + arguments;
  }
  std::string Out(const std::string& name) const { return (context.work / name).string(); }
  ProcessFigures Measure(const std::string& command, const std::string& output) const {
    return MeasureCommand(context.runs, command, output);
  }
};

// The first `pages` pages as a document of their own (qpdf keeps them whole).
std::string FirstPages(const Manual& manual, int pages) {
  const std::string path = manual.Out("manual-" + std::to_string(pages) + ".pdf");
  nvtest::CommandSucceeds("qpdf --empty --pages " + manual.path + " 1-" + std::to_string(pages) +
                          " -- " + ShellQuote(path));
  return ShellQuote(path);
}

void PageCount(const Manual& m) {
  const std::string none = m.Out("no-output");
  m.table.AddProcesses("page count", "nolvane pages", m.Measure(m.Cli("pages " + m.path), none),
                       "pdfinfo", m.Measure("pdfinfo " + m.path, none));
  m.table.AddProcesses("page count", "nolvane pages", m.Measure(m.Cli("pages " + m.path), none),
                       "qpdf --show-npages", m.Measure("qpdf --show-npages " + m.path, none));
}

void MergeThreeCopies(const Manual& m) {
  const std::string out = m.Out("merged.pdf"), q = ShellQuote(out);
  const std::string three = " " + m.path + " " + m.path + " " + m.path;
  const ProcessFigures ours = m.Measure(m.Cli("merge " + q + three), out);
  m.table.AddProcesses("merge 3 x manual", "nolvane merge", ours, "qpdf --empty --pages",
                       m.Measure("qpdf --empty --pages" + three + " -- " + q, out));
  m.table.AddProcesses("merge 3 x manual", "nolvane merge", ours, "mutool merge (drops links)",
                       m.Measure("mutool merge -o " + q + three, out));
}

void RotateAll(const Manual& m) {
  const std::string out = m.Out("rotated.pdf"), q = ShellQuote(out);
  m.table.AddProcesses("rotate all 1221 pages", "nolvane rotate 90",
                       m.Measure(m.Cli("rotate " + m.path + " 90 " + q), out),
                       "qpdf --rotate=+90", m.Measure("qpdf " + m.path + " --rotate=+90 " + q, out));
}

void Split(const Manual& m, int pages) {
  const std::string source = pages == 1221 ? m.path : FirstPages(m, pages);
  const std::string out = m.Out("pages"), q = ShellQuote(out);
  const std::string name = "split " + std::to_string(pages) + " pages";
  const std::string ours = m.Cli("split " + source + " " + q);
  const ProcessFigures synced = m.Measure(ours, out);
  m.table.AddProcesses(name, "nolvane split", synced, "qpdf --split-pages",
                       m.Measure("mkdir " + q + " && qpdf --split-pages " + source + " " +
                                     ShellQuote(out + "/page.pdf"),
                                 out));
  if (HaveCommand("eatmydata")) {
    m.table.AddProcesses(name, "nolvane split", synced, "nolvane split, syncs off (eatmydata)",
                         m.Measure("eatmydata " + ours, out));
  }
}

void RenderTextPage(const Manual& m) {
  const std::string out = m.Out("page.jpg"), q = ShellQuote(out);
  m.table.AddProcesses("render page 600 at 1400 px", "nolvane render (q88)",
                       m.Measure(m.Cli("render " + m.path + " 600 " + q + " --width 1400 --quality 88"), out),
                       "pdftoppm -jpeg (q88)",
                       m.Measure("pdftoppm -jpeg -jpegopt quality=88 -f 600 -l 600 -singlefile -scale-to-x 1400 "
                                 "-scale-to-y -1 " + m.path + " " + ShellQuote(m.Out("page")),
                                 out));
}

void RealManual(const Context& context, Table& table) {
  const auto path = RealManual(context);
  if (!path || !HaveCommand("qpdf") || !HaveCommand("mutool") || !HaveCommand("pdftoppm")) {
    std::fprintf(stderr, "manual: skipped (needs qpdf, mutool, pdftoppm and %s or apt-get download)\n",
                 kRealDocumentPackage);
    return;
  }
  const Manual manual{context, ShellQuote(*path), table};
  PageCount(manual);
  MergeThreeCopies(manual);
  RotateAll(manual);
  for (const int pages : {100, 500, 1221}) Split(manual, pages);
  RenderTextPage(manual);
}

const WorkloadRegistrar manual{{"manual", RealManual}};

}  // namespace
}  // namespace bench
