// Any file handed to an image job: NV_AddImageFile and NV_AddJPGPage answer
// one of their codes, a job with pages finishes into a PDF that loads or
// fails cleanly, and nothing is left beside the output.
#include <dirent.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "frame/engine_session.h"
#include "nolvane.h"

namespace {

std::string MakeWorkFolder() {
  std::string pattern = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") +
                        "/nolvane-fuzz-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) std::abort();
  return pattern;
}

// Never destroyed, so the removal at exit can still name it.
const std::string& WorkFolder() {
  static const std::string* folder = new std::string(MakeWorkFolder());
  return *folder;
}

void RemoveWorkFolder() {
  const std::string command = "rm -rf '" + WorkFolder() + "'";
  if (std::system(command.c_str()) != 0) std::fprintf(stderr, "could not remove the work folder\n");
}

const int kRemoveAtExit = std::atexit(RemoveWorkFolder);

void Expect(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "violated: %s\n", what);
  std::abort();
}

bool OneOf(int32_t value, std::initializer_list<int32_t> allowed) {
  for (const int32_t code : allowed) {
    if (value == code) return true;
  }
  return false;
}

// One job: the image (as a whole file and as a JPEG page), then finish.
void RunJob(const std::string& image, const std::string& out) {
  int32_t job = 0;
  Expect(NV_BeginImagePDF(out.c_str(), &job) == 0, "a job begins");
  const int32_t added = NV_AddImageFile(job, image.c_str());
  Expect(OneOf(added, {0, -3, -4, -7}), "NV_AddImageFile answers a documented code");
  if (added != 0) {
    Expect(NV_AbortImagePDF(job) == 0, "a failed job aborts");
    return;
  }
  const int32_t jpeg = NV_AddJPGPage(job, image.c_str());
  Expect(OneOf(jpeg, {0, -3, -4, -7}), "NV_AddJPGPage answers a documented code");
  if (jpeg != 0) {
    Expect(NV_AbortImagePDF(job) == 0, "a failed job aborts");
    return;
  }
  const int32_t finished = NV_FinishImagePDF(job);
  Expect(OneOf(finished, {0, -4, -5}), "NV_FinishImagePDF answers a documented code");
  if (finished == 0) Expect(NV_GetPageCount(out.c_str()) >= 2, "the finished PDF loads");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string image = WorkFolder() + "/image";
  const std::string out = WorkFolder() + "/out.pdf";
  FILE* file = std::fopen(image.c_str(), "wb");
  std::fwrite(data, 1, size, file);
  std::fclose(file);
  RunJob(image, out);
  unlink(out.c_str());
  DIR* folder = opendir(WorkFolder().c_str());
  while (const dirent* entry = readdir(folder)) {
    Expect(std::string(entry->d_name).rfind("Nolvane-", 0) != 0, "no temporary file is left");
  }
  closedir(folder);
  Expect(nv::EngineLock().try_lock(), "the engine lock is free");
  nv::EngineLock().unlock();
  return 0;
}
