// NV_MergePDFs: inputs joined in list order, and the position of the input
// that made a merge fail.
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

using nvtest::WatchedFolder;
using nvtest::WriteFile;

// Gives each test a fresh folder with inputs of two and three pages, and one way to call the merge
// and read back the failed item.
class MergeFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteFile(folder_.File("two.pdf"), nvtest::NumberedPdf(2));
    WriteFile(folder_.File("three.pdf"), nvtest::NumberedPdf(3));
  }

  // Joins folder names with "|"; an empty name stays empty.
  std::string List(std::initializer_list<std::string> names) const {
    std::string list;
    for (const std::string& name : names) {
      // Comparing addresses tells a leading empty name from the start of the list: {"", "two.pdf"}
      // becomes a bar and then the path. Testing the list for emptiness alone would lose that bar.
      if (!list.empty() || &name != names.begin()) list += '|';
      if (!name.empty()) list += folder_.File(name);
    }
    return list;
  }

  int32_t Merge(const std::string& list, const std::string& out, int32_t& failed_item) {
    // No test expects 99, so a merge that leaves the value unwritten is noticed, on success as
    // well as on failure.
    failed_item = 99;
    return folder_.Call(out, [&] {
      return NV_MergePDFs(list.c_str(), folder_.File(out).c_str(), &failed_item);
    });
  }

  WatchedFolder folder_;
};

TEST_F(MergeFiles, InputsFollowEachOtherInListOrder) {
  struct Case {
    const char* name;
    std::string list;
    std::vector<std::string> texts;
  };
  // Page numbers start again at 1 with each input, so the expected texts show both the order of
  // the inputs and where they join.
  const Case cases[] = {
      {"two then three", List({"two.pdf", "three.pdf"}), nvtest::NumberedTexts({1, 2, 1, 2, 3})},
      {"one input", List({"three.pdf"}), nvtest::NumberedTexts({1, 2, 3})},
      {"same input twice", List({"two.pdf", "two.pdf"}), nvtest::NumberedTexts({1, 2, 1, 2})},
  };
  int n = 0;
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    // Each row gets a new output name, because a merge onto an existing file answers -6.
    const std::string out = "out" + std::to_string(++n) + ".pdf";
    int32_t failed_item = 0;
    ASSERT_EQ(Merge(row.list, out, failed_item), 0);
    EXPECT_EQ(failed_item, 0);
    EXPECT_EQ(nvtest::PageTexts(folder_.File(out)), row.texts);
  }
}

TEST_F(MergeFiles, FailedItemNamesTheInput) {
  WriteFile(folder_.File("empty.pdf"), nvtest::PdfWithNoPages());
  WriteFile(folder_.File("exists.pdf"), "someone's file");
  // With its slash this item has 32768 bytes, one more than a path may have.
  const std::string long_item = "/" + std::string(32767, 'a');
  struct Case {
    const char* name;
    std::string list;
    std::string out;
    int32_t result;
    int32_t failed_item;
  };
  // Items count from 1, and an empty item counts as well: a bar after two names makes item 3 the
  // faulty one. A fault of the output gives 0. "exists.pdf" serves twice, as an input that is no
  // PDF (-2) and as an output already there (-6).
  const Case cases[] = {
      {"missing second of three", List({"two.pdf", "missing.pdf", "three.pdf"}), "out.pdf", -2, 2},
      {"list ends with a bar", List({"two.pdf", "three.pdf", ""}), "out.pdf", -1, 3},
      {"list starts with a bar", List({"", "two.pdf"}), "out.pdf", -1, 1},
      {"two bars in a row", List({"two.pdf", "", "three.pdf"}), "out.pdf", -1, 2},
      {"only a bar", "|", "out.pdf", -1, 1},
      {"input without pages", List({"two.pdf", "empty.pdf"}), "out.pdf", -3, 2},
      {"input not a PDF", List({"exists.pdf"}), "out.pdf", -2, 1},
      {"item too long", folder_.File("two.pdf") + "|" + long_item, "out.pdf", -1, 2},
      {"item not UTF-8", List({"two.pdf"}) + "|a\xC3", "out.pdf", -1, 2},
      {"output exists", List({"two.pdf"}), "exists.pdf", -6, 0},
      {"output names an input", List({"two.pdf", "three.pdf"}), "three.pdf", -6, 0},
      {"missing parent folder", List({"two.pdf"}), "missing/out.pdf", -5, 0},
      {"output ends in a separator", List({"two.pdf"}), "out/", -1, 0},
  };
  // Many rows share "out.pdf", which works only while failed merges leave no file there; a
  // leftover would turn later answers into -6.
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    int32_t failed_item = 0;
    EXPECT_EQ(Merge(row.list, row.out, failed_item), row.result);
    EXPECT_EQ(failed_item, row.failed_item);
  }
}

TEST_F(MergeFiles, PathListLengthLimit) {
  // The first input is missing, so a list that passes the length rule
  // answers -2 for item 1 without reading the filler after it.
  const auto list_of = [&](size_t bytes) {
    // The filler makes up the difference, so the whole list has exactly the requested number of
    // bytes.
    const std::string first = folder_.File("missing.pdf") + "|";
    return first + std::string(bytes - first.size(), 'a');
  };
  int32_t failed_item = 0;
  EXPECT_EQ(Merge(list_of(1048576), "out.pdf", failed_item), -2);
  EXPECT_EQ(failed_item, 1);
  // One byte over 1048576 is a fault of the list as a whole, so no item is named.
  EXPECT_EQ(Merge(list_of(1048577), "out.pdf", failed_item), -1);
  EXPECT_EQ(failed_item, 0);
}

TEST_F(MergeFiles, NullFailedItemIsRefusedBeforeAnythingElse) {
  const std::string list = List({"two.pdf"});
  // The folder is called directly here because Merge always passes a valid address for the failed
  // item.
  EXPECT_EQ(folder_.Call("out.pdf", [&] {
    return NV_MergePDFs(list.c_str(), folder_.File("out.pdf").c_str(), nullptr);
  }), -1);
  // Starts at 5 to show that the item is set to 0 even when the list itself is null.
  int32_t failed_item = 5;
  EXPECT_EQ(folder_.Call("out.pdf", [&] {
    return NV_MergePDFs(nullptr, folder_.File("out.pdf").c_str(), &failed_item);
  }), -1);
  EXPECT_EQ(failed_item, 0);
  EXPECT_EQ(folder_.Call("out.pdf", [&] { return NV_MergePDFs(list.c_str(), "", &failed_item); }),
            -1);
}

TEST_F(MergeFiles, CopiedPagesKeepTheirContentAndResources) {
  WriteFile(folder_.File("rich.pdf"), nvtest::RichPdf(2));
  int32_t failed_item = 0;
  ASSERT_EQ(Merge(List({"two.pdf", "rich.pdf"}), "out.pdf", failed_item), 0);
  // Pages count from 0 here. The two pages of "two.pdf" come first, so pages 0 and 1 of "rich.pdf"
  // are pages 2 and 3 of the output.
  nvtest::ExpectSameRendering(folder_.File("rich.pdf"), 0, folder_.File("out.pdf"), 2);
  nvtest::ExpectSameRendering(folder_.File("rich.pdf"), 1, folder_.File("out.pdf"), 3);
}

TEST_F(MergeFiles, FullDiskDuringTheSaveGivesOutputFailure) {
  NVTEST_LINUX_ONLY("RLIMIT_FSIZE for a full disk") {
    WriteFile(folder_.File("large.pdf"), nvtest::NumberedPdf(1500));
    int32_t failed_item = 0;
    // Set after the large input is written, because the limit holds for the whole process and
    // would stop that write too. The 1500 pages are there to push the output past 102400 bytes.
    const nvtest::FileSizeLimit full_disk(100 * 1024);
    EXPECT_EQ(Merge(List({"large.pdf", "two.pdf"}), "out.pdf", failed_item), -5);
    EXPECT_EQ(failed_item, 0);
  }
}

TEST_F(MergeFiles, TargetMadeMeanwhileSurvivesAndGivesExists) {
  // The output name is free when the merge is called and is taken just before the commit, so -6
  // must come from the commit itself and not from an earlier look at the path.
  nv::hooks::Set(nv::hooks::Point::kBeforeCommit, [&] {
    WriteFile(folder_.File("out.pdf"), "made by someone else");
    folder_.NoteForeignEntry("out.pdf");
  });
  int32_t failed_item = 0;
  EXPECT_EQ(Merge(List({"two.pdf", "three.pdf"}), "out.pdf", failed_item), -6);
  // The function refers to this test's folder, so it must not stay set after the test has ended.
  nv::hooks::Set(nv::hooks::Point::kBeforeCommit, {});
  EXPECT_EQ(failed_item, 0);
}

TEST_F(MergeFiles, InternalFailureClearsFailedItem) {
  // The exception stands for running out of memory inside the session. It must come back as -5,
  // with the 99 set by Merge replaced by 0, since no input is to blame.
  nv::hooks::Set(nv::hooks::Point::kSessionBegun, [] { throw std::bad_alloc(); });
  int32_t failed_item = 0;
  EXPECT_EQ(Merge(List({"two.pdf", "three.pdf"}), "out.pdf", failed_item), -5);
  nv::hooks::Set(nv::hooks::Point::kSessionBegun, {});
  EXPECT_EQ(failed_item, 0);
}

}  // namespace
