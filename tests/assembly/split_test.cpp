// NV_SplitPDF: one file per page in a folder that appears whole or not at
// all.
#include <filesystem>

#include <gtest/gtest.h>

#include "frame/test_hooks.h"
#include "nolvane.h"
#include "support/assembly_fixtures.h"
#include "support/disk_faults.h"
#include "support/linux_only.h"
#include "samples/fixtures.h"
#include "samples/pdf_builder.h"
#include "support/pdf_pages.h"
#include "support/watched_folder.h"

namespace {

namespace fs = std::filesystem;
using nvtest::WatchedFolder;
using nvtest::WriteFile;

class SplitPages : public ::testing::Test {
 protected:
  // A result of zero or more is the number of pages split; negative results are failure codes.
  // Here out names a folder, not a file.
  int32_t Split(const std::string& source, const std::string& out) {
    return folder_.Call(out, [&] {
      return NV_SplitPDF(folder_.File(source).c_str(), folder_.File(out).c_str());
    });
  }

  // Directory iteration has no defined order, so the names go into a sorted set that can be
  // compared as a whole. Only the top level is listed.
  std::set<std::string> Names(const std::string& sub) const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_.path() / sub)) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

  WatchedFolder folder_;
};

std::set<std::string> PageNames(int first, int last, int width) {
  std::set<std::string> names;
  for (int page = first; page <= last; ++page) {
    std::string digits = std::to_string(page);
    // The width must be at least the number of digits: the subtraction is unsigned and would wrap
    // to a huge length otherwise. Page 7 at width 3 gets two zeros and becomes Page_007.pdf.
    names.insert("Page_" + std::string(width - digits.size(), '0') + digits + ".pdf");
  }
  return names;
}

TEST_F(SplitPages, EveryPageInItsOwnFileInSourceOrder) {
  WriteFile(folder_.File("seven.pdf"), nvtest::NumberedPdf(7));
  ASSERT_EQ(Split("seven.pdf", "pages"), 7);
  // Comparing whole sets catches a leftover or extra file as well as a missing one.
  EXPECT_EQ(Names("pages"), PageNames(1, 7, 3));
  for (int page = 1; page <= 7; ++page) {
    SCOPED_TRACE(page);
    // The fixed "00" suits page numbers of one digit only, which 7 pages stay within.
    EXPECT_EQ(nvtest::PageTexts(folder_.File("pages/Page_00" + std::to_string(page) + ".pdf")),
              nvtest::NumberedTexts({page}));
  }
}

TEST_F(SplitPages, NameWidthFollowsThePageCount) {
  struct Case {
    int pages;
    int width;
  };
  // Three digits are the minimum, so one page still gives Page_001.pdf. 999 is the last count that
  // fits them, and 1000 widens all names to four, making the first Page_0001.pdf.
  for (const Case row : {Case{1, 3}, Case{999, 3}, Case{1000, 4}}) {
    SCOPED_TRACE(row.pages);
    const std::string source = std::to_string(row.pages) + ".pdf";
    const std::string out = "split" + std::to_string(row.pages);
    WriteFile(folder_.File(source), nvtest::NumberedPdf(row.pages, 200, 200));
    ASSERT_EQ(Split(source, out), row.pages);
    EXPECT_EQ(Names(out), PageNames(1, row.pages, row.width));
  }
}

// Each page file is written out on another thread while the next is made,
// and all are synced on several threads at the commit: every page arrives
// whole, in its own file.
TEST_F(SplitPages, PagesWrittenOutOnAnotherThreadArriveWhole) {
  constexpr int kPages = 40;
  WriteFile(folder_.File("forty.pdf"), nvtest::NumberedPdf(kPages));
  ASSERT_EQ(Split("forty.pdf", "pages"), kPages);
  for (int page = 1; page <= kPages; ++page) {
    SCOPED_TRACE(page);
    const std::string digits = std::to_string(page);
    // 40 pages stay at the minimum width of three, so the padding is computed for one or two
    // digits: 7 becomes 007 and 12 becomes 012.
    const std::string name = "pages/Page_" + std::string(3 - digits.size(), '0') + digits + ".pdf";
    // The text carries the page number, so a file holding another page's bytes fails here even if
    // it is a complete PDF.
    EXPECT_EQ(nvtest::PageTexts(folder_.File(name)), nvtest::NumberedTexts({page}));
  }
}

TEST_F(SplitPages, CopiedPagesKeepTheirContentAndResources) {
  WriteFile(folder_.File("rich.pdf"), nvtest::RichPdf(2));
  ASSERT_EQ(Split("rich.pdf", "pages"), 2);
  nvtest::ExpectSameRendering(folder_.File("rich.pdf"), 0, folder_.File("pages/Page_001.pdf"), 0);
  nvtest::ExpectSameRendering(folder_.File("rich.pdf"), 1, folder_.File("pages/Page_002.pdf"), 0);
}

TEST_F(SplitPages, FailureCodes) {
  WriteFile(folder_.File("two.pdf"), nvtest::NumberedPdf(2));
  WriteFile(folder_.File("empty.pdf"), nvtest::PdfWithNoPages());
  // This file serves twice, as a target that is already taken and as a source that is not a PDF.
  WriteFile(folder_.File("a file"), "not a folder");
  fs::create_directory(folder_.path() / "empty folder");
  fs::create_directory(folder_.path() / "full folder");
  WriteFile(folder_.File("full folder/kept.txt"), "kept");
  struct Case {
    const char* name;
    std::string source;
    std::string out;
    int32_t result;
  };
  // With a bad output name and a missing source together, -1 is expected, so the name is judged
  // before the source. No row succeeds, which lets several share the target "pages".
  const Case cases[] = {
      {"existing empty folder", "two.pdf", "empty folder", -6},
      {"existing folder with files", "two.pdf", "full folder", -6},
      {"existing file", "two.pdf", "a file", -6},
      {"missing parent folder", "two.pdf", "missing/pages", -5},
      {"trailing separator", "two.pdf", "pages/", -1},
      {"trailing separator before a missing source", "missing.pdf", "pages/", -1},
      {"missing source", "missing.pdf", "pages", -2},
      {"not a PDF", "a file", "pages", -2},
      {"no pages", "empty.pdf", "pages", -3},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Split(row.source, row.out), row.result);
  }
  // Split takes std::string and cannot carry a null source, so this case calls the export itself.
  EXPECT_EQ(folder_.Call("pages", [] { return NV_SplitPDF(nullptr, "pages"); }), -1);
}

TEST_F(SplitPages, FullDiskAtPageFiveOfSevenLeavesNoFolderAndNoPages) {
  NVTEST_LINUX_ONLY("RLIMIT_FSIZE for a full disk") {
    WriteFile(folder_.File("seven.pdf"), nvtest::PdfWithLargePageFive());
    int commits = 0;
    nv::hooks::Set(nv::hooks::Point::kBeforeCommit, [&] { ++commits; });
    {
      // 40 * 1024 is 40960 bytes: pages 1 to 4 have to stay below it and page 5 above, or the
      // expected count of commits changes.
      const nvtest::FileSizeLimit full_disk(40 * 1024);
      EXPECT_EQ(Split("seven.pdf", "pages"), -5);
    }
    nv::hooks::Set(nv::hooks::Point::kBeforeCommit, {});
    // The hook runs before each page's commit and before the folder's. Four runs therefore mean
    // that page 5 failed ahead of its own commit and that the folder's was not reached.
    EXPECT_EQ(commits, 4) << "pages 1 to 4 were written before page 5 failed";
  }
}

TEST_F(SplitPages, FolderMadeMeanwhileSurvivesAndGivesExists) {
  WriteFile(folder_.File("three.pdf"), nvtest::NumberedPdf(3));
  // The hook runs before every page's commit and before the folder's; the
  // other party claims the name at the first of them.
  nv::hooks::Set(nv::hooks::Point::kBeforeCommit, [&] {
    // Three pages and the folder can bring the hook here four times; only the first run creates
    // anything, the rest return at once.
    if (fs::exists(folder_.path() / "pages")) return;
    fs::create_directory(folder_.path() / "pages");
    WriteFile(folder_.File("pages/theirs.txt"), "theirs");
    folder_.NoteForeignEntry("pages");
    folder_.NoteForeignEntry("pages/theirs.txt");
  });
  EXPECT_EQ(Split("three.pdf", "pages"), -6);
  nv::hooks::Set(nv::hooks::Point::kBeforeCommit, {});
}

TEST_F(SplitPages, EmptyFolderMadeMeanwhileAlsoGivesExists) {
  WriteFile(folder_.File("three.pdf"), nvtest::NumberedPdf(3));
  // An empty folder needs its own test because a plain POSIX rename of a directory may replace an
  // empty one without an error, while a folder with files in it is refused.
  nv::hooks::Set(nv::hooks::Point::kBeforeCommit, [&] {
    if (fs::exists(folder_.path() / "pages")) return;
    fs::create_directory(folder_.path() / "pages");
    folder_.NoteForeignEntry("pages");
  });
  EXPECT_EQ(Split("three.pdf", "pages"), -6);
  nv::hooks::Set(nv::hooks::Point::kBeforeCommit, {});
}

TEST_F(SplitPages, FileSystemWithoutNoReplaceStillCommits) {
  NVTEST_LINUX_ONLY("an interposed renameat2") {
    // The name set is checked as well as the count, since the fallback has to deliver the folder
    // with its three files and nothing else.
    WriteFile(folder_.File("three.pdf"), nvtest::NumberedPdf(3));
    const nvtest::RenameWithoutNoReplace old_file_system;
    EXPECT_EQ(Split("three.pdf", "pages"), 3);
    EXPECT_EQ(Names("pages"), PageNames(1, 3, 3));
  }
}

TEST_F(SplitPages, InternalFailureMidwayLeavesNothing) {
  WriteFile(folder_.File("seven.pdf"), nvtest::NumberedPdf(7));
  int commits = 0;
  nv::hooks::Set(nv::hooks::Point::kBeforeCommit, [&] {
    // The count is raised before the comparison, so the exception comes at the fifth page's
    // commit, when four pages are already done and must be removed again.
    if (++commits == 5) throw std::bad_alloc();
  });
  EXPECT_EQ(Split("seven.pdf", "pages"), -5);
  // The hook refers to the local counter, so it has to be cleared before the test returns.
  nv::hooks::Set(nv::hooks::Point::kBeforeCommit, {});
}

}  // namespace
