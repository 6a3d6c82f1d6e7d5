// extract, split, merge, rotate: new PDFs built from the pages of others.
#include <cstdio>
#include <string>
#include <vector>

#include "command.h"
#include "nolvane.h"

namespace cli {
namespace {

// What the codes of the document writers mean, shared by all four commands;
// A bad argument is told by each command, since its bad arguments differ.
std::vector<CodeMeaning> WriterMeanings(const char* bad_argument) {
  return {{NV_BAD_ARGUMENT, bad_argument},
          {NV_DOC_NOT_LOADABLE, "the PDF does not load (missing, damaged, not a PDF, or password-protected)"},
          {NV_DOC_PAGE_OUT_OF_RANGE, "a page lies outside the document, or it has no pages"},
          {NV_DOC_ENGINE_REFUSED, "the PDF engine refused to build the new document"},
          {NV_DOC_OUTPUT_FAILED, "the output could not be written, checked or moved into place "
               "(is its folder there and writable?)"},
          {NV_DOC_OUTPUT_EXISTS, "the output already exists; nothing was replaced"}};
}

// The arguments are the source, the page list and the output. The list goes to the library as
// typed, so its syntax is judged there and a refused list comes back as NV_BAD_ARGUMENT.
int RunExtract(const Invocation& invocation) {
  if (invocation.args.size() != 3) return UsageError("extract");
  const std::string& out = invocation.args[2];
  const int32_t code =
      NV_SavePDFPages(invocation.args[0].c_str(), invocation.args[1].c_str(), out.c_str());
  // Only the success line is printed here; Finish gets the code either way and its result is the
  // exit status.
  if (code == NV_OK) std::printf("%s: written\n", out.c_str());
  return Finish(invocation, "NV_SavePDFPages", code,
                WriterMeanings("bad argument: a page list that does not parse (like 1,3-5) or "
                               "names more than 100000 pages, or a bad path"));
}

// Unlike the other three commands, success here is a positive number, the count of page files, so
// the test is for more than 0 and not for NV_OK.
int RunSplit(const Invocation& invocation) {
  if (invocation.args.size() != 2) return UsageError("split");
  const std::string& folder = invocation.args[1];
  const int32_t code = NV_SplitPDF(invocation.args[0].c_str(), folder.c_str());
  if (code > 0) {
    std::printf("%s: %d page file%s written\n", folder.c_str(), code, code == 1 ? "" : "s");
  }
  return Finish(invocation, "NV_SplitPDF", code,
                WriterMeanings("bad argument: an empty path, a \"|\" in it, invalid UTF-8, or a "
                               "folder name ending in a separator"));
}

// The inputs as the one "|"-separated list the library takes; a path that
// holds "|" itself cannot be listed.
bool BuildPathList(const std::vector<std::string>& inputs, std::string& list) {
  // The first input with a bar ends the loop. The list then holds just the inputs before it, so
  // the caller must drop it when this returns false.
  for (const std::string& input : inputs) {
    if (input.find('|') != std::string::npos) {
      std::fprintf(stderr, "nolvane: an input path cannot hold \"|\": %s\n", input.c_str());
      return false;
    }
    // The bar goes in front of an input once the list has text: a.pdf and b.pdf give
    // "a.pdf|b.pdf", with no bar at the end. The caller must pass in an empty list.
    list += (list.empty() ? "" : "|") + input;
  }
  return true;
}

// The output comes first, so everything after it is an input and their number stays open; one
// input is enough.
int RunMerge(const Invocation& invocation) {
  if (invocation.args.size() < 2) return UsageError("merge");
  const std::string& out = invocation.args[0];
  const std::vector<std::string> inputs(invocation.args.begin() + 1, invocation.args.end());
  std::string list;
  // BuildPathList has already printed the reason, so the usage text is not added.
  if (!BuildPathList(inputs, list)) return kExitUsage;
  int32_t failed_item = 0;
  const int32_t code = NV_MergePDFs(list.c_str(), out.c_str(), &failed_item);
  if (code == NV_OK) {
    std::printf("%s: %zu input%s merged\n", out.c_str(), inputs.size(),
                inputs.size() == 1 ? "" : "s");
  }
  // The library counts inputs from 1, and 0 names none. With three inputs, 2 means inputs[1]. The
  // upper bound keeps a larger number from being used as an index.
  if (failed_item > 0 && static_cast<size_t>(failed_item) <= inputs.size()) {
    std::fprintf(stderr, "nolvane: input %d failed: %s\n", failed_item,
                 inputs[failed_item - 1].c_str());
  }
  return Finish(invocation, "NV_MergePDFs", code,
                WriterMeanings("bad argument: an empty or over-long path, invalid UTF-8, or an "
                               "output name ending in a separator"));
}

// Runs one of two exports: the whole document with three arguments, or a single page with "--page
// N" after them.
int RunRotate(const Invocation& invocation) {
  const std::vector<std::string>& args = invocation.args;
  // The option is accepted only in fourth place. Five arguments with anything else there fail the
  // size check below.
  const bool one_page = args.size() == 5 && args[3] == "--page";
  if (args.size() != 3 && !one_page) return UsageError("rotate");
  int32_t angle = 0, page = 0;
  // args[4] exists only in the page form, so one_page must be tested before it is parsed. Only the
  // number format is checked here: 45 parses, and it is the library that refuses it as an angle.
  if (!ParseInt32(args[1], angle) || (one_page && !ParseInt32(args[4], page))) {
    return UsageError("rotate");
  }
  // Chosen by the same flag as the call, so Finish names the export that really ran.
  const char* export_name = one_page ? "NV_RotatePDFPage" : "NV_RotatePDFAllPages";
  const int32_t code = one_page ? NV_RotatePDFPage(args[0].c_str(), page, angle, args[2].c_str())
                                : NV_RotatePDFAllPages(args[0].c_str(), angle, args[2].c_str());
  if (code == NV_OK) std::printf("%s: written\n", args[2].c_str());
  return Finish(invocation, export_name, code,
                WriterMeanings("bad argument: the angle must be -270, -180, -90, 90, 180 or 270, "
                               "the page 1 or more, and the paths valid"));
}

// The argument text has to agree with the count RunExtract accepts, which is exactly three.
const CommandRegistrar extract{{"extract", "PDF PAGELIST OUT",
                                 "copy the listed pages (like 1,3-5) into a new PDF", RunExtract}};
const CommandRegistrar split{{"split", "PDF FOLDER",
                               "write every page to FOLDER/Page_NNN.pdf in a new folder",
                               RunSplit}};
const CommandRegistrar merge{{"merge", "OUT IN...", "join the inputs, in order, into a new PDF",
                               RunMerge}};
// The bracketed part matches the five-argument form in RunRotate; without it every page is turned.
const CommandRegistrar rotate{{"rotate", "PDF ANGLE OUT [--page N]",
                                "write a copy with every page (or page N) turned by ANGLE degrees",
                                RunRotate}};

}  // namespace
}  // namespace cli
