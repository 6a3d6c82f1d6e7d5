/*
 * Drives one job from begin to finish, keeping the first failure and the step it came from.
 */
#include "support/image_job_runner.h"

#include "nolvane.h"

namespace nvtest {

ImageJobRun RunImageJob(const std::string& output, const std::vector<std::string>& images,
                        bool as_jpeg) {
  int32_t job = 0;
  if (const int32_t begun = NV_BeginImagePDF(output.c_str(), &job); begun != 0) {
    // There is no job to abort yet.
    return {begun, "begin", 0};
  }
  ImageJobRun run;
  // A failure ends the loop, so later images are not tried and the failing index is kept.
  for (size_t i = 0; i < images.size() && run.result == 0; ++i) {
    const int32_t added = as_jpeg ? NV_AddJPGPage(job, images[i].c_str())
                                  : NV_AddImageFile(job, images[i].c_str());
    if (added != 0) run = {added, "add", i};
  }
  if (run.result == 0) {
    if (const int32_t finished = NV_FinishImagePDF(job); finished != 0) run = {finished, "finish", 0};
  }
  // This also covers a failed finish.
  if (run.result != 0) NV_AbortImagePDF(job);
  return run;
}

}  // namespace nvtest
