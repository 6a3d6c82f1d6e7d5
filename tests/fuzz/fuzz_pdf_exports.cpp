// Mutated PDFs through the read-only exports and through extract, rotate and
// JPEG export: every call answers one of its documented codes, no temporary
// entry is left beside the outputs, and the engine lock is free afterwards.
#include <dirent.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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
  if (std::system(command.c_str()) != 0) std::fprintf(stderr, "could not remove %s\n", WorkFolder().c_str());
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

// Removes the outputs of the last input; aborts on any temporary entry.
void CheckAndEmptyFolder(const std::string& input) {
  DIR* folder = opendir(WorkFolder().c_str());
  while (const dirent* entry = readdir(folder)) {
    const std::string name = entry->d_name;
    Expect(name.rfind("Nolvane-", 0) != 0, "no temporary entry is left");
    if (name != "." && name != ".." && WorkFolder() + "/" + name != input) {
      unlink((WorkFolder() + "/" + name).c_str());
    }
  }
  closedir(folder);
  Expect(nv::EngineLock().try_lock(), "the engine lock is free");
  nv::EngineLock().unlock();
}

void ReadOnlyExports(const char* pdf) {
  Expect(OneOf(NV_CheckPDF(pdf), {0, 1}), "NV_CheckPDF answers 0 or 1");
  const int32_t pages = NV_GetPageCount(pdf);
  Expect(pages >= 0 || pages == -2, "NV_GetPageCount");
  char buffer[4096];
  Expect(OneOf(NV_GetPDFMetadata(pdf, "Title", buffer, sizeof buffer), {0, 1, -2, -3, -4}),
         "NV_GetPDFMetadata");
  const int32_t matches = NV_SearchPDFPage(pdf, 1, "e");
  Expect(matches >= 0 || OneOf(matches, {-2, -3, -4, -5, -6}), "NV_SearchPDFPage");
  int32_t match_count = -1;
  const int32_t found = NV_FindPDFText(pdf, 1, "e", &match_count);
  Expect(found >= 0 || OneOf(found, {-2, -3, -4, -5, -6}), "NV_FindPDFText");
  Expect(found > 0 || match_count == 0, "matchCount is 0 unless a page was found");
  const int32_t text = NV_GetPDFPageText(pdf, 1, buffer, sizeof buffer);
  Expect(text >= 0 || OneOf(text, {-2, -3, -4, -6, -7}), "NV_GetPDFPageText");
  Expect(text < 0 || std::strlen(buffer) == static_cast<size_t>(text), "page text length");
  const int32_t bookmarks = NV_GetPDFBookmarks(pdf, buffer, sizeof buffer, 0);
  Expect(bookmarks >= 0 || OneOf(bookmarks, {-2, -3, -4}), "NV_GetPDFBookmarks");
}

void WritingExports(const char* pdf) {
  const std::string extracted = WorkFolder() + "/extracted.pdf";
  Expect(OneOf(NV_SavePDFPages(pdf, "1,1", extracted.c_str()), {0, -2, -3, -4, -5}),
         "NV_SavePDFPages");
  const std::string rotated = WorkFolder() + "/rotated.pdf";
  Expect(OneOf(NV_RotatePDFAllPages(pdf, 90, rotated.c_str()), {0, -2, -3, -4, -5}),
         "NV_RotatePDFAllPages");
  const std::string jpeg = WorkFolder() + "/page.jpg";
  const int32_t page = 1, width = 40, quality = 50;
  Expect(OneOf(NV_ExtractJPG(pdf, &page, jpeg.c_str(), &width, &quality), {0, -2, -3, -4, -5, -6}),
         "NV_ExtractJPG");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input = WorkFolder() + "/input.pdf";
  FILE* file = std::fopen(input.c_str(), "wb");
  std::fwrite(data, 1, size, file);
  std::fclose(file);
  ReadOnlyExports(input.c_str());
  WritingExports(input.c_str());
  CheckAndEmptyFolder(input);
  return 0;
}
