// render, render-command: one page written as a JPEG file.
#include <cstdio>

#include "command.h"
#include "nolvane.h"

namespace cli {
namespace {

// Shared by both commands, whose exports answer with the same set of codes.
const std::vector<CodeMeaning> kJpegMeanings = {
    {NV_BAD_ARGUMENT, "bad argument: a path that is empty, over-long, holds \"|\" or is not UTF-8; a page, "
         "width (1-20000) or quality (1-100) out of range; a malformed command; a \":\" in the "
         "JPEG's file name; or the JPEG would overwrite the PDF itself"},
    {NV_JPEG_NOT_LOADABLE, "the file does not load as a PDF (missing, damaged, not a PDF, or password-protected)"},
    {NV_JPEG_PAGE_OUT_OF_RANGE, "the page number is larger than the page count"},
    {NV_JPEG_PAGE_NOT_LOADED, "the page could not be loaded"},
    {NV_JPEG_NOT_RENDERED, "the page could not be rendered (page size unusable, image beyond 20000 rows or "
         "256 MiB, or the renderer failed)"},
    {NV_JPEG_NOT_WRITTEN, "the JPEG file could not be written (no file name, a device name, missing folder, "
         "encoding or move failed)"},
};

// These values stand when an option is left out.
struct RenderOptions {
  int32_t width = 1400;
  int32_t quality = 88;
};

// Reads "--width N" and "--quality N" from args[from] on.
bool ParseOptions(const std::vector<std::string>& args, size_t from, RenderOptions& options) {
  // Options come in name and value pairs: "--width 800" sets 800, a lone "--quality" is refused,
  // and of a repeated option the last value wins.
  for (size_t i = from; i < args.size(); i += 2) {
    if (i + 1 >= args.size()) return false;
    int32_t* slot = args[i] == "--width" ? &options.width
                    : args[i] == "--quality" ? &options.quality
                                             : nullptr;
    // Only the number's form is checked here. A width of 0 parses and is left to the export, which
    // answers NV_BAD_ARGUMENT.
    if (slot == nullptr || !ParseInt32(args[i + 1], *slot)) return false;
  }
  return true;
}


int RunRender(const Invocation& invocation) {
  const auto& args = invocation.args;
  RenderOptions options;
  int32_t page = 0;
  // The size test comes first because the later ones read args[1], and args[2] is used below.
  // Options start at index 3, after the PDF, the page and the output path.
  if (args.size() < 3 || !ParseInt32(args[1], page) || !ParseOptions(args, 3, options)) {
    return UsageError("render");
  }
  // The export takes its numbers by address, so page and both options are passed as variables,
  // defaults included.
  const int32_t code = NV_ExtractJPG(args[0].c_str(), &page, args[2].c_str(), &options.width,
                                     &options.quality);
  if (code == NV_OK) std::printf("%s: written\n", args[2].c_str());
  return Finish(invocation, "NV_ExtractJPG", code, kJpegMeanings);
}

int RunRenderCommand(const Invocation& invocation) {
  // The whole command is one argument. It needs quotes in a shell, where a bare "|" would start a
  // pipe.
  if (invocation.args.size() != 1) return UsageError("render-command");
  const int32_t code = NV_ExtractTest(invocation.args[0].c_str());
  // The command text goes to the export unsplit, so there is no output path at hand to name here,
  // unlike in render.
  if (code == NV_OK) std::printf("JPEG written\n");
  return Finish(invocation, "NV_ExtractTest", code, kJpegMeanings);
}

// The constructor registers the command during static initialization, before main runs; nothing
// else refers to these objects.
const CommandRegistrar render{{"render", "PDF PAGE OUT.jpg [--width 1400] [--quality 88]",
                               "write one page as a JPEG image, replacing OUT.jpg", RunRender}};
const CommandRegistrar render_command{
    {"render-command", "\"PDF|PAGE|OUT.jpg|WIDTH|QUALITY\"",
     "the same from one command text, as the viewer sends it", RunRenderCommand}};

}  // namespace
}  // namespace cli
