// version, check, pages: the connection test and the document checks.
#include <cstdio>

#include "command.h"
#include "nolvane.h"

namespace cli {
namespace {

// Needs no PDF: it makes one call into the library and compares the answer with the constant from
// the header.
int RunVersion(const Invocation& invocation) {
  if (!invocation.args.empty()) return UsageError("version");
  const int32_t answer = NV_TestConnection();
  std::printf("Nolvane library: %s (connection test answered %d)\n",
              answer == NV_CONNECTION_ANSWER ? "connected" : "WRONG ANSWER", answer);
  std::printf("PDFium build: %s\n", NOLVANE_PDFIUM_BUILD);
  // A wrong answer is still printed with its number above, but the exit status reports failure, so
  // a script can rely on the status alone.
  return answer == NV_CONNECTION_ANSWER ? kExitOk : kExitFailed;
}

// The verdict line is printed for both outcomes, before Finish gets the code. Anything but
// NV_CHECK_USABLE reads as not usable.
int RunCheck(const Invocation& invocation) {
  if (invocation.args.size() != 1) return UsageError("check");
  const int32_t code = NV_CheckPDF(invocation.args[0].c_str());
  std::printf("%s: %s\n", invocation.args[0].c_str(),
              code == NV_CHECK_USABLE ? "usable (the document and its first page load)"
                        : "not usable (it does not load, or its first page does not)");
  return Finish(invocation, "NV_CheckPDF", code, {{1, "the file cannot be used"}});
}

// The return value is either the page count or a negative error code.
int RunPages(const Invocation& invocation) {
  if (invocation.args.size() != 1) return UsageError("pages");
  const int32_t code = NV_GetPageCount(invocation.args[0].c_str());
  // A count of 0 is printed as an answer, "0 pages"; only exactly 1 drops the plural s.
  if (code >= 0) std::printf("%s: %d page%s\n", invocation.args[0].c_str(), code, code == 1 ? "" : "s");
  return Finish(invocation, "NV_GetPageCount", code,
                {{NV_BAD_ARGUMENT, "bad argument: an empty or over-long path, a \"|\" in it, or invalid UTF-8"},
                 {NV_DOC_NOT_LOADABLE, "the file does not load as a PDF (missing, damaged, not a PDF, or password-protected)"}});
}

const CommandRegistrar version{{"version", "", "library connection test and PDFium build", RunVersion}};
const CommandRegistrar check{{"check", "PDF", "can the document and its first page be loaded", RunCheck}};
const CommandRegistrar pages{{"pages", "PDF", "number of pages", RunPages}};

}  // namespace
}  // namespace cli
