// For every export that writes a file: make its k-th write, flush, sync,
// close, rename, link or unlink fail, for k = 1, 2, ... until a run reaches
// no injection point. Every failing run must answer the export's documented
// code, leave no temporary entry, and leave what stood at the target
// untouched. Only a folder's sync, which the output rules keep best effort,
// and the close of a descriptor that was only read may fail unseen; a lost
// file sync is the data loss the rules exist to prevent.
#include <cerrno>
#include <cstdio>
#include <functional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "fault/libc_faults.h"
#include "nolvane.h"
#include "samples/fixtures.h"
#include "samples/image_files.h"
#include "support/large_jpeg.h"
#include "samples/pdf_builder.h"
#include "support/pdf_pages.h"
#include "support/watched_folder.h"

namespace {

using nvtest::WatchedFolder;

struct SweepCase {
  const char* name;
  std::set<int32_t> failure_codes;  // what a run with a failed operation may answer
  std::string target;               // relative to the folder
  std::function<int32_t(const WatchedFolder&)> call;
  std::function<void(const WatchedFolder&)> check_output;  // after a success
  std::set<std::string> operations_to_reach = {};          // each must fail in some run
};

void ExpectPages(const WatchedFolder& folder, const std::string& name, size_t pages) {
  EXPECT_EQ(nvtest::PageTexts(folder.File(name)).size(), pages) << name;
}

// Begin, three adds and the finish run with the fault armed (the large
// JPEG is copied in several chunks, so a write may fail mid-page);
// the abort that must follow any failure runs without it and must answer 0.
// A finish whose final move fails answers -6, whatever the reason.
int32_t ImageJobUnderFaults(const WatchedFolder& f) {
  int32_t job = 0;
  int32_t result = NV_BeginImagePDF(f.File("images.pdf").c_str(), &job);
  if (result == 0) result = NV_AddJPGPage(job, f.File("photo.jpg").c_str());
  if (result == 0) result = NV_AddImageFile(job, f.File("clear.png").c_str());
  if (result == 0) result = NV_AddJPGPage(job, f.File("large.jpg").c_str());
  if (result == 0) result = NV_FinishImagePDF(job);
  nvtest::faults::Disarm();
  if (result != 0 && job != 0) {
    EXPECT_EQ(NV_AbortImagePDF(job), NV_OK);
  }
  return result;
}

void WriteInputs(const WatchedFolder& f) {
  nvtest::WriteFile(f.File("in.pdf"), nvtest::NumberedPdf(3));
  nvtest::WriteBytes(f.File("photo.jpg"), nvtest::JpegFile(nvtest::PatternPicture(32, 24, false)));
  nvtest::WriteBytes(f.File("large.jpg"), nvtest::GrainyJpeg(640, 480));
  nvtest::WriteBytes(f.File("clear.png"),
                     nvtest::PngFile(nvtest::PatternPicture(16, 12, true),
                                     {.colour = nvtest::PngOptions::Colour::kRgba}));
}

std::vector<SweepCase> Cases() {
  return {
      {"extract", {-5}, "out.pdf",
       [](const WatchedFolder& f) {
         return NV_SavePDFPages(f.File("in.pdf").c_str(), "1,3", f.File("out.pdf").c_str());
       },
       [](const WatchedFolder& f) { ExpectPages(f, "out.pdf", 2); }},
      {"split", {-5}, "pages",
       [](const WatchedFolder& f) {
         return NV_SplitPDF(f.File("in.pdf").c_str(), f.File("pages").c_str());
       },
       [](const WatchedFolder& f) {
         for (const char* name : {"pages/Page_001.pdf", "pages/Page_002.pdf", "pages/Page_003.pdf"}) {
           ExpectPages(f, name, 1);
         }
       },
       // The write-back started per page and the syncs before the folder's commit.
       {"sync_file_range", "fsync"}},
      {"merge", {-5}, "out.pdf",
       [](const WatchedFolder& f) {
         int32_t failed_item = 0;
         const std::string list = f.File("in.pdf") + "|" + f.File("in.pdf");
         return NV_MergePDFs(list.c_str(), f.File("out.pdf").c_str(), &failed_item);
       },
       [](const WatchedFolder& f) { ExpectPages(f, "out.pdf", 6); }},
      {"rotate page", {-5}, "out.pdf",
       [](const WatchedFolder& f) {
         return NV_RotatePDFPage(f.File("in.pdf").c_str(), 2, 90, f.File("out.pdf").c_str());
       },
       [](const WatchedFolder& f) { ExpectPages(f, "out.pdf", 3); }},
      {"rotate all", {-5}, "out.pdf",
       [](const WatchedFolder& f) {
         return NV_RotatePDFAllPages(f.File("in.pdf").c_str(), 180, f.File("out.pdf").c_str());
       },
       [](const WatchedFolder& f) { ExpectPages(f, "out.pdf", 3); }},
      {"JPEG export", {-6}, "page.jpg",
       [](const WatchedFolder& f) {
         const int32_t page = 1, width = 300, quality = 80;
         return NV_ExtractJPG(f.File("in.pdf").c_str(), &page, f.File("page.jpg").c_str(), &width,
                              &quality);
       },
       [](const WatchedFolder& f) {
         EXPECT_GT(std::filesystem::file_size(f.File("page.jpg")), 100u);
       }},
      {"image job", {-4, -5, -6}, "images.pdf", ImageJobUnderFaults,
       [](const WatchedFolder& f) { ExpectPages(f, "images.pdf", 3); }},
  };
}

// How commits rename: with RENAME_NOREPLACE, or down the link and folder
// fallback because renameat2 refuses the flag as a file system or a sandbox
// does.
struct RenameMode {
  const char* tag;
  const char* name;
  int refusal;  // errno of every renameat2; 0 when it runs
};

constexpr RenameMode kRenameModes[] = {
    {"NoReplace", "no-replace rename", 0},
    {"FallbackEINVAL", "fallback, flag unsupported (EINVAL)", EINVAL},
    {"FallbackEPERM", "fallback, call filtered (EPERM)", EPERM},
    {"FallbackENOSYS", "fallback, call missing (ENOSYS)", ENOSYS},
};

// The failure of the last armed run may go unreported only when it was a
// folder's sync or the close of a descriptor that was only read; a failed
// write, flush, file sync, close of a written file, rename, link or unlink
// must end the export in a failure.
bool MayEndInSuccess() {
  return nvtest::faults::FailedOnFolderSync() || nvtest::faults::FailedOnReadOnlyClose();
}

std::string FailureTrace(int k) {
  const char* kind = nvtest::faults::FailedOnFolderSync()      ? " of a folder"
                     : nvtest::faults::FailedOnReadOnlyClose() ? " of a read-only descriptor"
                                                               : "";
  return std::string("failed operation ") + nvtest::faults::FailedOperation() + kind + " #" +
         std::to_string(k);
}

// Sweeps one export: answers the number of injection points tried and
// adds the operations that failed to `reached`; each failure is recorded
// through gtest.
int SweepExport(const SweepCase& row, int rename_refusal, std::set<std::string>& reached) {
  int points = 0;
  for (int k = 1; k < 500; ++k) {
    WatchedFolder folder;
    WriteInputs(folder);
    bool fired = false;
    const int32_t result = folder.Call(row.target, [&] {
      nvtest::faults::RefuseRenameNoReplace(rename_refusal);
      nvtest::faults::Arm(k);
      const int32_t answer = row.call(folder);
      fired = nvtest::faults::Disarm();
      nvtest::faults::RefuseRenameNoReplace(0);
      return answer;
    });
    if (!fired) {
      EXPECT_GE(result, 0) << "the run without an injected fault failed";
      break;
    }
    ++points;
    reached.insert(nvtest::faults::FailedOperation());
    SCOPED_TRACE(FailureTrace(k));
    if (result >= 0 && MayEndInSuccess()) {
      row.check_output(folder);
    } else {
      EXPECT_TRUE(row.failure_codes.contains(result)) << "answered " << result;
    }
  }
  return points;
}

void PrintTo(const RenameMode& mode, std::ostream* out) { *out << mode.name; }

class FaultSweepByRenameMode : public ::testing::TestWithParam<RenameMode> {};

TEST_P(FaultSweepByRenameMode, EveryFailedFileOperationIsReportedAndCleanedUp) {
  int tried = 0;
  for (const SweepCase& row : Cases()) {
    SCOPED_TRACE(row.name);
    std::set<std::string> reached;
    const int points = SweepExport(row, GetParam().refusal, reached);
    for (const std::string& operation : row.operations_to_reach) {
      EXPECT_TRUE(reached.contains(operation)) << operation << " never failed";
    }
    tried += points;
    std::printf("fault sweep %-12s %3d injection points\n", row.name, points);
  }
  std::printf("fault sweep, %s: %d injection points tried%s\n", GetParam().name, tried,
              HasFailure() ? ", some failed (see above)" : ", all held");
}

INSTANTIATE_TEST_SUITE_P(RenameModes, FaultSweepByRenameMode, ::testing::ValuesIn(kRenameModes),
                         [](const auto& info) { return std::string(info.param.tag); });

TEST(FaultSweep, ReplacedJpegSurvivesEveryFailedWrite) {
  int points = 0;
  for (int k = 1; k < 500; ++k) {
    nvtest::TempFolder folder;
    nvtest::WriteFile(folder.File("in.pdf"), nvtest::NumberedPdf(1));
    const std::string old_jpeg = "an older preview";
    nvtest::WriteFile(folder.File("page.jpg"), old_jpeg);
    const int32_t page = 1, width = 200, quality = 70;
    nvtest::faults::Arm(k);
    const int32_t result = NV_ExtractJPG(folder.File("in.pdf").c_str(), &page,
                                         folder.File("page.jpg").c_str(), &width, &quality);
    if (!nvtest::faults::Disarm()) {
      EXPECT_EQ(result, 0);
      EXPECT_NE(nvtest::ReadFile(folder.File("page.jpg")), old_jpeg);
      break;
    }
    ++points;
    SCOPED_TRACE(FailureTrace(k));
    if (result != 0 || !MayEndInSuccess()) {
      EXPECT_EQ(result, -6);
      EXPECT_EQ(nvtest::ReadFile(folder.File("page.jpg")), old_jpeg);
    }
    EXPECT_EQ(folder.Entries(), (std::set<std::string>{"in.pdf", "page.jpg"}));
  }
  std::printf("fault sweep JPEG replace: %d injection points\n", points);
  EXPECT_GT(points, 0);
}

}  // namespace
