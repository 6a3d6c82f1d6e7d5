// Page assembly against qpdf and pdfunite on the same generated inputs: our
// exports add a reload and page-count check of every file they write, and
// fsync it, before the no-replace rename.
#include <filesystem>
#include <string>
#include <vector>

#include "harness.h"
#include "nolvane.h"
#include "samples/fixtures.h"
#include "samples/pdf_builder.h"

namespace bench {
namespace {

namespace fs = std::filesystem;

// Writes a generated input into the scratch folder and returns its path as a string, ready for
// both c_str() and ShellQuote. The workloads make their inputs before any timing starts, so
// generating them is charged to neither side.
std::string MakeInput(const Context& context, const std::string& name, int pages) {
  const std::string path = (context.work / name).string();
  nvtest::WriteFile(path, nvtest::NumberedPdf(pages));
  return path;
}

// Removes an output (file or folder) before each timed run.
std::function<void()> Removing(const fs::path& output) {
  // The closure holds its own copy of the path, and remove_all treats a missing path as nothing to
  // do, which the first run relies on.
  return [output] { fs::remove_all(output); };
}

// qpdf is measured once and stands beside both of our figures: the in-process call, which pays no
// process start, and the command-line tool, which does. The range 1,3-5 picks four pages: 1, 3, 4
// and 5.
void ExtractPages(const Context& context, Table& table) {
  const std::string in = MakeInput(context, "extract-500.pdf", 500);
  const fs::path out = context.work / "extract-out.pdf";
  const std::string name = "extract 1,3-5 of 500 pages";
  const double call = MedianMs(
      context.runs, [&] { NV_SavePDFPages(in.c_str(), "1,3-5", out.c_str()); }, Removing(out));
  const std::string peer = "qpdf --empty --pages " + ShellQuote(in) + " 1,3-5 -- " + ShellQuote(out.string());
  const double qpdf = MedianCommandMs(context.runs, peer, Removing(out));
  table.Add(name, "NV_SavePDFPages (in process)", call, "qpdf --empty --pages", qpdf);
  const std::string ours =
      ShellQuote(context.cli) + " extract " + ShellQuote(in) + " 1,3-5 " + ShellQuote(out.string());
  table.Add(name, "nolvane extract (process)", MedianCommandMs(context.runs, ours, Removing(out)),
            "qpdf --empty --pages", qpdf);
}

void SplitPages(const Context& context, Table& table) {
  const std::string in = MakeInput(context, "split-200.pdf", 200);
  const fs::path out = context.work / "split-out";
  const std::string name = "split 200 pages";
  const double call =
      MedianMs(context.runs, [&] { NV_SplitPDF(in.c_str(), out.c_str()); }, Removing(out));
  // Plain mkdir fails if the folder exists, so repeated runs need the prepare step to remove it
  // first. Making the folder is part of the peer's time.
  const std::string peer = "mkdir " + ShellQuote(out.string()) + " && qpdf --split-pages " + ShellQuote(in) +
                           " " + ShellQuote((out / "page.pdf").string());
  const double qpdf = MedianCommandMs(context.runs, peer, Removing(out));
  table.Add(name, "NV_SplitPDF (in process)", call, "qpdf --split-pages", qpdf);
  const std::string ours = ShellQuote(context.cli) + " split " + ShellQuote(in) + " " + ShellQuote(out.string());
  table.Add(name, "nolvane split (process)", MedianCommandMs(context.runs, ours, Removing(out)),
            "qpdf --split-pages", qpdf);
}

void MergeFiles(const Context& context, Table& table) {
  std::vector<std::string> inputs;
  // The same paths in two forms: list joins them with | for the library call, as in a|b|c, while
  // quoted puts a space before each, so it can directly follow a command's last word.
  std::string list, quoted;
  for (int i = 0; i < 50; ++i) {
    inputs.push_back(MakeInput(context, "merge-" + std::to_string(i) + ".pdf", 10));
    list += (list.empty() ? "" : "|") + inputs.back();
    quoted += " " + ShellQuote(inputs.back());
  }
  const fs::path out = context.work / "merge-out.pdf";
  const std::string name = "merge 50 x 10 pages";
  int32_t failed_item = 0;
  const double call = MedianMs(
      context.runs, [&] { NV_MergePDFs(list.c_str(), out.c_str(), &failed_item); }, Removing(out));
  // Our tool takes the output before the inputs, whereas qpdf takes it after -- and pdfunite takes
  // it last.
  const double ours = MedianCommandMs(
      context.runs, ShellQuote(context.cli) + " merge " + ShellQuote(out.string()) + quoted, Removing(out));
  const double qpdf = MedianCommandMs(
      context.runs, "qpdf --empty --pages" + quoted + " -- " + ShellQuote(out.string()), Removing(out));
  const double pdfunite =
      MedianCommandMs(context.runs, "pdfunite" + quoted + " " + ShellQuote(out.string()), Removing(out));
  table.Add(name, "NV_MergePDFs (in process)", call, "qpdf --empty --pages", qpdf);
  table.Add(name, "nolvane merge (process)", ours, "qpdf --empty --pages", qpdf);
  table.Add(name, "nolvane merge (process)", ours, "pdfunite", pdfunite);
}

// Built before main runs, in this order, which is also their order among themselves in the
// workload list.
const WorkloadRegistrar extract{{"extract", ExtractPages}};
const WorkloadRegistrar split{{"split", SplitPages}};
const WorkloadRegistrar merge{{"merge", MergeFiles}};

}  // namespace
}  // namespace bench
