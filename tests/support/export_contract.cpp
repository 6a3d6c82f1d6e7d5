/*
 * Calls the library's exports on one input and collects a message for each broken expectation
 * instead of stopping at the first. A Contract wraps the caller's list and is passed through the
 * steps: the calls themselves, then a look at the output folder and the engine lock. The folder is
 * emptied last, because emptying it earlier would remove the evidence the leftover check looks
 * for.
 */
#include "support/export_contract.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <initializer_list>

#include "frame/engine_session.h"
#include "nolvane.h"

namespace nvtest {
namespace {

// Holds the list by reference, so the list must outlive it.
class Contract {
 public:
  explicit Contract(std::vector<std::string>& violations) : violations_(violations) {}

  void Expect(bool holds, const std::string& what) {
    if (!holds) violations_.push_back(what);
  }
  // With counts_allowed any code from 0 up passes, and the list names the other accepted codes.
  // For NV_GetPageCount, 7 passes as a count and -2 through the list, while -3 is recorded.
  void ExpectCode(int32_t code, std::initializer_list<int32_t> allowed, bool counts_allowed,
                  const char* export_name) {
    bool ok = counts_allowed && code >= 0;
    for (const int32_t value : allowed) ok |= code == value;
    Expect(ok, std::string(export_name) + " answered " + std::to_string(code));
  }

 private:
  std::vector<std::string>& violations_;
};

void ReadingExports(const char* pdf, Contract& contract) {
  contract.ExpectCode(NV_CheckPDF(pdf), {0, 1}, false, "NV_CheckPDF");
  contract.ExpectCode(NV_GetPageCount(pdf), {-2}, true, "NV_GetPageCount");
  char buffer[4096];
  contract.ExpectCode(NV_GetPDFMetadata(pdf, "Title", buffer, sizeof buffer), {0, 1, -2, -3, -4},
                      false, "NV_GetPDFMetadata");
  contract.ExpectCode(NV_SearchPDFPage(pdf, 1, "e"), {-2, -3, -4, -5, -6}, true, "NV_SearchPDFPage");
  // Starts at -1 so that an export which never writes it is noticed: when no page is found, only 0
  // is accepted.
  int32_t matches = -1;
  const int32_t found = NV_FindPDFText(pdf, 1, "e", &matches);
  contract.ExpectCode(found, {-2, -3, -4, -5, -6}, true, "NV_FindPDFText");
  contract.Expect(found > 0 || matches == 0, "NV_FindPDFText left matchCount set on no page");
  const int32_t text = NV_GetPDFPageText(pdf, 1, buffer, sizeof buffer);
  contract.ExpectCode(text, {-2, -3, -4, -6, -7}, true, "NV_GetPDFPageText");
  // The count excludes the terminating zero. The test on text comes first so that strlen does not
  // run over the buffer after a failure.
  contract.Expect(text < 0 || std::strlen(buffer) == static_cast<size_t>(text),
                  "NV_GetPDFPageText counted other bytes than it wrote");
  contract.ExpectCode(NV_GetPDFBookmarks(pdf, buffer, sizeof buffer, 0), {-2, -3, -4}, true,
                      "NV_GetPDFBookmarks");
}

void WritingExports(const char* pdf, const std::string& out, Contract& contract) {
  const std::initializer_list<int32_t> writer_codes = {0, -2, -3, -4, -5};
  // The range names page 1 twice, so repeated pages are exercised too.
  contract.ExpectCode(NV_SavePDFPages(pdf, "1,1", (out + "/extract.pdf").c_str()), writer_codes,
                      false, "NV_SavePDFPages");
  contract.ExpectCode(NV_RotatePDFAllPages(pdf, 90, (out + "/rotated.pdf").c_str()), writer_codes,
                      false, "NV_RotatePDFAllPages");
  contract.ExpectCode(NV_SplitPDF(pdf, (out + "/split").c_str()), {-2, -3, -4, -5}, true,
                      "NV_SplitPDF");
  // A successful merge has to overwrite this -1 with 0.
  int32_t failed_item = -1;
  // The same file appears twice, which gives the merge two items even though there is only one
  // input.
  const std::string list = std::string(pdf) + "|" + pdf;
  const int32_t merged = NV_MergePDFs(list.c_str(), (out + "/merged.pdf").c_str(), &failed_item);
  contract.ExpectCode(merged, writer_codes, false, "NV_MergePDFs");
  contract.Expect(merged != 0 || failed_item == 0, "NV_MergePDFs succeeded with a failed item");
  const int32_t page = 1, width = 40, quality = 50;
  contract.ExpectCode(NV_ExtractJPG(pdf, &page, (out + "/page.jpg").c_str(), &width, &quality),
                      {0, -2, -3, -4, -5, -6}, false, "NV_ExtractJPG");
}

void ImageJob(const char* image, const std::string& out, Contract& contract) {
  int32_t job = 0;
  contract.Expect(NV_BeginImagePDF(out.c_str(), &job) == 0, "NV_BeginImagePDF failed");
  const int32_t added = NV_AddImageFile(job, image);
  contract.ExpectCode(added, {0, -3, -4, -7}, false, "NV_AddImageFile");
  // The JPEG call is made only if the first add worked. Otherwise the earlier failure is carried
  // over, so the single test below sends both kinds of failure to the abort.
  const int32_t jpeg = added == 0 ? NV_AddJPGPage(job, image) : added;
  if (added == 0) contract.ExpectCode(jpeg, {0, -3, -4, -7}, false, "NV_AddJPGPage");
  if (jpeg != 0) {
    contract.ExpectCode(NV_AbortImagePDF(job), {0}, false, "NV_AbortImagePDF");
    return;
  }
  const int32_t finished = NV_FinishImagePDF(job);
  contract.ExpectCode(finished, {0, -4, -5}, false, "NV_FinishImagePDF");
  // A job whose finish failed must still accept an abort, while a finished one is not aborted.
  if (finished != 0) {
    contract.ExpectCode(NV_AbortImagePDF(job), {0}, false, "NV_AbortImagePDF");
  } else {
    // Two adds have succeeded by now, so fewer than two pages means one was lost.
    contract.Expect(NV_GetPageCount(out.c_str()) >= 2, "the finished image PDF does not load");
  }
}

void CheckLeftovers(const std::string& folder, Contract& contract) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    // rfind with position 0 matches only at the start, so "Nolvane-x" is reported and
    // "my-Nolvane-x" is not.
    contract.Expect(name.rfind("Nolvane-", 0) != 0, "left behind: " + name);
  }
  auto& lock = nv::EngineLock();
  // try_lock turns a lock held elsewhere into a violation, where lock would hang the run.
  const bool free = lock.try_lock();
  if (free) lock.unlock();
  contract.Expect(free, "the engine lock is still held");
}

// Removes the contents but keeps the folder, so the caller can use it for the next input.
void Empty(const std::string& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::filesystem::remove_all(entry.path());
  }
}

}  // namespace

std::vector<std::string> PdfContractViolations(const std::string& pdf, const std::string& out_folder) {
  std::vector<std::string> violations;
  Contract contract(violations);
  ReadingExports(pdf.c_str(), contract);
  WritingExports(pdf.c_str(), out_folder, contract);
  CheckLeftovers(out_folder, contract);
  Empty(out_folder);
  return violations;
}

std::vector<std::string> ImageContractViolations(const std::string& image,
                                                 const std::string& out_folder) {
  std::vector<std::string> violations;
  Contract contract(violations);
  ImageJob(image.c_str(), out_folder + "/images.pdf", contract);
  CheckLeftovers(out_folder, contract);
  Empty(out_folder);
  return violations;
}

}  // namespace nvtest
