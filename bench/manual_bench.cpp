// The commands on the real manual (1221 pages, 38,000 links) as processes,
// each beside its peer with peak memory and output size: page count, merge
// of three distinct copies, rotation of every page and of one page (beside
// qpdf and a mutool script that sets /Rotate), splits of 100, 500 and 1221
// pages, and the render of a text page deep in the document. The split is
// also run with every sync turned into a no-op (eatmydata), as an
// experiment that shows what the syncs cost, and once more on a disk whose
// flushes are slow (workload manual-slow-flushes). Each row's commands run
// in turn in every round.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "harness.h"
#include "real_document.h"
#include "samples/pdf_builder.h"
#include "slow_flush_disk.h"

namespace bench {
namespace {

namespace fs = std::filesystem;

constexpr int kManualPages = 1221;
// A text page deep in the document, turned alone.
constexpr int kDeepPage = 600;
// What one disk cache flush took on a busy host (median of 1223 syncs).
constexpr int kSlowFlushMs = 7;

struct Manual {
  const Context& context;
  std::string path;  // shell-quoted
  Table& table;

  std::string Cli(const std::string& arguments) const {
    return ShellQuote(context.cli) + " " + arguments;
  }
  std::string Out(const std::string& name) const { return (context.work / name).string(); }
  // The commands in turn in every round (ours first).
  std::vector<ProcessFigures> Measure(const std::vector<std::string>& commands,
                                      const std::string& output) const {
    return MeasureInTurn(context.runs, commands, output);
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
  const auto figures = m.Measure(
      {m.Cli("pages " + m.path), "pdfinfo " + m.path, "qpdf --show-npages " + m.path}, none);
  m.table.AddProcesses("page count", "nolvane pages", figures[0], "pdfinfo", figures[1]);
  m.table.AddProcesses("page count", "nolvane pages", figures[0], "qpdf --show-npages",
                       figures[2]);
}

// Three distinct copies of the manual: given one path three times, qpdf
// reads the file once and shares its objects among the copies, which is not
// the work of merging three documents (it read 0.86x of our time that way,
// 0.32x on three files).
std::string ThreeCopies(const Manual& m, const fs::path& source) {
  std::string list;
  for (const char* name : {"copy-1.pdf", "copy-2.pdf", "copy-3.pdf"}) {
    const std::string copy = m.Out(name);
    fs::copy_file(source, copy, fs::copy_options::overwrite_existing);
    list += " " + ShellQuote(copy);
  }
  return list;
}

void MergeThreeCopies(const Manual& m, const fs::path& source) {
  const std::string out = m.Out("merged.pdf"), q = ShellQuote(out);
  const std::string three = ThreeCopies(m, source);
  const auto figures = m.Measure({m.Cli("merge " + q + three),
                                  "qpdf --empty --pages" + three + " -- " + q,
                                  "mutool merge -o " + q + three},
                                 out);
  m.table.AddProcesses("merge 3 distinct copies", "nolvane merge", figures[0], "qpdf --empty --pages",
                       figures[1]);
  m.table.AddProcesses("merge 3 distinct copies", "nolvane merge", figures[0],
                       "mutool merge (drops links)", figures[2]);
}

// mutool has no rotate command: a script of its own sets /Rotate on every
// page, or on the page given, and saves the whole file.
constexpr const char* kMutoolRotateScript = R"(var doc = new PDFDocument(scriptArgs[0]);
var first = 0, last = doc.countPages() - 1;
if (scriptArgs.length > 2) first = last = parseInt(scriptArgs[2]) - 1;
for (var i = first; i <= last; ++i) {
  var page = doc.findPage(i);
  var r = page.get("Rotate");
  page.put("Rotate", ((r && r.isNumber() ? r.valueOf() : 0) + 90) % 360);
}
doc.save(scriptArgs[1], "");
)";

// Every page, then one page deep in the document (none: every page).
void Rotate(const Manual& m, std::optional<int> page) {
  const std::string script = m.Out("rotate.js");
  nvtest::WriteFile(script, kMutoolRotateScript);
  const std::string out = m.Out("rotated.pdf"), q = ShellQuote(out);
  const std::string which = page ? std::to_string(*page) : "";
  const auto figures = m.Measure(
      {m.Cli("rotate " + m.path + " 90 " + q + (page ? " --page " + which : "")),
       "qpdf " + m.path + " --rotate=+90" + (page ? ":" + which : "") + " " + q,
       "mutool run " + ShellQuote(script) + " " + m.path + " " + q + " " + which},
      out);
  const std::string name = page ? "rotate page " + which : "rotate all 1221 pages";
  const std::string ours = page ? "nolvane rotate 90 --page " + which : "nolvane rotate 90";
  m.table.AddProcesses(name, ours, figures[0], page ? "qpdf --rotate=+90:" + which : "qpdf --rotate=+90",
                       figures[1]);
  m.table.AddProcesses(name, ours, figures[0], "mutool run (sets /Rotate, saves)", figures[2]);
}

// Into a folder named pages in `parent`.
void Split(const Manual& m, const std::string& source, const std::string& name,
           const fs::path& parent) {
  const std::string out = (parent / "pages").string(), q = ShellQuote(out);
  const std::string ours = m.Cli("split " + source + " " + q);
  std::vector<std::string> commands = {
      ours, "mkdir " + q + " && qpdf --split-pages " + source + " " + ShellQuote(out + "/page.pdf")};
  if (HaveCommand("eatmydata")) commands.push_back("eatmydata " + ours);
  const auto figures = m.Measure(commands, out);
  m.table.AddProcesses(name, "nolvane split", figures[0], "qpdf --split-pages", figures[1]);
  if (figures.size() > 2) {
    m.table.AddProcesses(name, "nolvane split", figures[0],
                         "nolvane split, syncs off (eatmydata)", figures[2]);
  }
}

void SplitFirstPages(const Manual& m, int pages) {
  Split(m, pages == kManualPages ? m.path : FirstPages(m, pages),
        "split " + std::to_string(pages) + " pages", m.context.work);
}

void RenderTextPage(const Manual& m) {
  const std::string out = m.Out("page.jpg");
  const auto figures = m.Measure(
      {m.Cli("render " + m.path + " 600 " + ShellQuote(out) + " --width 1400 --quality 88"),
       "pdftoppm -jpeg -jpegopt quality=88 -f 600 -l 600 -singlefile -scale-to-x 1400 "
       "-scale-to-y -1 " + m.path + " " + ShellQuote(m.Out("page"))},
      out);
  m.table.AddProcesses("render page 600 at 1400 px", "nolvane render (q88)", figures[0],
                       "pdftoppm -jpeg (q88)", figures[1]);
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
  MergeThreeCopies(manual, *path);
  Rotate(manual, std::nullopt);
  Rotate(manual, kDeepPage);
  for (const int pages : {100, 500, kManualPages}) SplitFirstPages(manual, pages);
  RenderTextPage(manual);
}

// Only the split: the other commands sync one file each.
void SplitOnSlowFlushDisk(const Context& context, Table& table) {
  const auto path = RealManual(context);
  const auto disk =
      path && HaveCommand("qpdf") ? SlowFlushDisk::Mount(context, kSlowFlushMs) : nullptr;
  if (!disk) {
    std::fprintf(stderr,
                 "manual-slow-flushes: skipped (needs qpdf, %s, root, FUSE and a loop device)\n",
                 kRealDocumentPackage);
    return;
  }
  const Manual manual{context, ShellQuote(*path), table};
  Split(manual, manual.path,
        "split " + std::to_string(kManualPages) + " pages, " + std::to_string(kSlowFlushMs) +
            " ms flushes",
        disk->folder());
}

const WorkloadRegistrar manual{{"manual", RealManual}};
const WorkloadRegistrar slow_flushes{{"manual-slow-flushes", SplitOnSlowFlushDisk}};

}  // namespace
}  // namespace bench
