// images2pdf: one image-to-PDF job over the images given, in their order.
#include <cstdio>
#include <cstring>

#include "command.h"
#include "nolvane.h"

namespace cli {
namespace {

// Shared by NV_AddImageFile and NV_AddJPGPage, so the text for a refused image lists the formats
// of both.
const std::vector<CodeMeaning> kAddMeanings = {
    {NV_BAD_ARGUMENT, "bad image path: empty, over-long, a \"|\" in it, or invalid UTF-8"},
    {NV_JOB_UNKNOWN, "the job is unknown or already closed"},
    {NV_JOB_IMAGE_REFUSED, "the image cannot be read, or is not a BMP, PNG, TIFF or baseline/progressive 8-bit gray or colour JPEG"},
    {NV_JOB_WRITE_FAILED, "the page could not be written (disk error or file size limit)"},
    {NV_JOB_LIMIT_REACHED, "a limit was reached: 100000 pages, a side above 65535 pixels, more than 128 MiB of pixels, or the file size limit"},
};

const std::vector<CodeMeaning> kBeginMeanings = {
    {NV_BAD_ARGUMENT, "bad output path: empty, over-long, a \"|\" in it, invalid UTF-8, or naming a folder"},
    {NV_JOB_WRITE_FAILED, "the temporary file beside the output could not be created (missing or read-only folder?)"},
    {NV_JOB_OUTPUT_EXISTS, "something already exists under the output path"},
    {NV_JOB_LIMIT_REACHED, "no more job ids in this process"},
};

const std::vector<CodeMeaning> kFinishMeanings = {
    {NV_JOB_NO_PAGES, "no pages were added"},
    {NV_JOB_UNKNOWN, "the job is unknown or already closed"},
    {NV_JOB_WRITE_FAILED, "the end of the file could not be written or flushed to disk"},
    {NV_JOB_VERIFY_FAILED, "the written file did not check out (it was not published)"},
    {NV_JOB_OUTPUT_EXISTS, "the output could not be moved into place: something appeared under its name"},
};

// Drives one job through begin, one add per image and finish. Once begin has succeeded, each
// failure path aborts the job before returning, so it is not left open.
int RunImagesToPdf(const Invocation& invocation) {
  // A copy, because the option is removed from it below while the invocation is const.
  std::vector<std::string> args = invocation.args;
  const bool jpeg_only = !args.empty() && args[0] == "--jpeg-only";
  // After this the output is args[0] and the images start at args[1], with or without the option.
  if (jpeg_only) args.erase(args.begin());
  // Checked after the option is gone, so "--jpeg-only OUT" without an image is refused.
  if (args.size() < 2) return UsageError("images2pdf");
  int32_t job = 0;
  const int32_t begun = NV_BeginImagePDF(args[0].c_str(), &job);
  // There is no job to abort yet.
  if (begun != NV_OK) return Finish(invocation, "NV_BeginImagePDF", begun, kBeginMeanings);
  // Starting at 1 skips the output and makes i the image's number as people count: with four
  // images, args.size() is 5 and a failure on the second reads "image 2 of 4".
  for (size_t i = 1; i < args.size(); ++i) {
    const char* image = args[i].c_str();
    const int32_t added = jpeg_only ? NV_AddJPGPage(job, image) : NV_AddImageFile(job, image);
    if (added != NV_OK) {
      // The first failure gives up the whole job; images added before it are not published on
      // their own. The add's code is already held in added, so the abort does not change what is
      // reported.
      NV_AbortImagePDF(job);
      std::fprintf(stderr, "nolvane: image %zu of %zu failed: %s\n", i, args.size() - 1, image);
      return Finish(invocation, jpeg_only ? "NV_AddJPGPage" : "NV_AddImageFile", added, kAddMeanings);
    }
  }
  const int32_t finished = NV_FinishImagePDF(job);
  if (finished != NV_OK) {
    NV_AbortImagePDF(job);
    return Finish(invocation, "NV_FinishImagePDF", finished, kFinishMeanings);
  }
  // This counts the images given, not the pages: a TIFF with three frames is one image here. A
  // size of 2 means the output and one image, hence the singular.
  std::printf("%s: %zu image%s\n", args[0].c_str(), args.size() - 1, args.size() == 2 ? "" : "s");
  return Finish(invocation, "NV_FinishImagePDF", finished, kFinishMeanings);
}

const CommandRegistrar images2pdf{{"images2pdf", "[--jpeg-only] OUT IMAGE...",
                                   "a new PDF with one page per image (every frame of a TIFF); "
                                   "--jpeg-only takes each image as a JPEG, copied unchanged",
                                   RunImagesToPdf}};

}  // namespace
}  // namespace cli
