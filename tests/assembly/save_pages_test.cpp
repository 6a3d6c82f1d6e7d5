// NV_SavePDFPages: pages copied in list order, every failure code, and the
// folder left as it was whenever the call fails.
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

class ExtractPages : public ::testing::Test {
 protected:
  // gtest runs this before each test on a new fixture, so both sources are present and unchanged
  // at the start of each.
  void SetUp() override {
    WriteFile(folder_.File("three.pdf"), nvtest::NumberedPdf(3));
    WriteFile(folder_.File("five.pdf"), nvtest::NumberedPdf(5));
  }

  // The names are relative to the folder, while the list goes to the export exactly as given,
  // blanks and tabs included.
  int32_t Extract(const std::string& source, const char* list, const std::string& out) {
    return folder_.Call(out, [&] {
      return NV_SavePDFPages(folder_.File(source).c_str(), list, folder_.File(out).c_str());
    });
  }

  WatchedFolder folder_;
};

TEST_F(ExtractPages, PagesComeInListOrderWithRepeats) {
  struct Case {
    const char* list;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {"3,1,2", nvtest::NumberedTexts({3, 1, 2})},
      {"2,2,2", nvtest::NumberedTexts({2, 2, 2})},
      {"1-3", nvtest::NumberedTexts({1, 2, 3})},
      {"3-3", nvtest::NumberedTexts({3})},
      {" 1 - 2 ,\t3", nvtest::NumberedTexts({1, 2, 3})},
  };
  int n = 0;
  for (const Case& row : cases) {
    SCOPED_TRACE(row.list);
    // An existing output is refused with -6, so each row needs a name of its own.
    const std::string out = "out" + std::to_string(++n) + ".pdf";
    ASSERT_EQ(Extract("three.pdf", row.list, out), 0);
    EXPECT_EQ(nvtest::PageTexts(folder_.File(out)), row.texts);
  }
}

TEST_F(ExtractPages, NonAsciiNamesAreReadAndCreatedByTheirUtf8Bytes) {
  // Escapes keep the names independent of the encoding a compiler assumes for the source. A \x
  // escape swallows all hex digits that follow it, so a letter from a to f or a digit placed right
  // after one would change the byte.
  const std::string source = "r\xC3\xA9sum\xC3\xA9 \xE6\x96\x87\xE4\xBB\xB6.pdf";
  const std::string out = "\xCE\xB1\xCF\x80\xCF\x8C\xCF\x83\xCF\x80\xCE\xB1\xCF\x83\xCE\xBC\xCE\xB1.pdf";
  WriteFile(folder_.File(source), nvtest::NumberedPdf(3));
  ASSERT_EQ(Extract(source, "2", out), 0);
  EXPECT_EQ(nvtest::PageTexts(folder_.File(out)), nvtest::NumberedTexts({2}));
}

TEST_F(ExtractPages, FailureCodes) {
  WriteFile(folder_.File("exists.pdf"), "someone's file");
  WriteFile(folder_.File("empty.pdf"), nvtest::PdfWithNoPages());
  struct Case {
    const char* name;
    std::string source;
    const char* list;
    std::string out;
    int32_t result;
  };
  // The order of the rows matters: "last page is fine" succeeds and leaves out.pdf behind. Rows
  // above it may name out.pdf because they fail; rows below use other names, or they would meet an
  // existing file and answer -6. Where both the source is missing and the list is bad, the source
  // decides (-2).
  const Case cases[] = {
      {"list does not parse", "five.pdf", "1,,2", "out.pdf", -1},
      {"page past the end", "five.pdf", "6", "out.pdf", -3},
      {"range past the end", "five.pdf", "1-6", "out.pdf", -3},
      {"last page is fine", "five.pdf", "5", "out.pdf", 0},
      {"eleven digits", "five.pdf", "12345678901", "out2.pdf", -1},
      {"one past the largest number", "five.pdf", "2147483648", "out2.pdf", -1},
      {"missing source before a bad list", "missing.pdf", "x", "out2.pdf", -2},
      {"document without pages", "empty.pdf", "1", "out2.pdf", -3},
      {"output exists", "five.pdf", "1", "exists.pdf", -6},
      {"output names the input", "five.pdf", "1", "five.pdf", -6},
      {"output is a folder", "five.pdf", "1", ".", -6},
      {"missing parent folder", "five.pdf", "1", "missing/out.pdf", -5},
      {"output ends in a separator", "five.pdf", "1", "out/", -1},
      {"output ends in a backslash", "five.pdf", "1", "out\\", -1},
      {"colon in the output name", "five.pdf", "1", "out.pdf:extra", -1},
      {"bar in the source", "fi|ve.pdf", "1", "out2.pdf", -1},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Extract(row.source, row.list, row.out), row.result);
  }
}

TEST_F(ExtractPages, NullAndEmptyArguments) {
  // The table stores bare pointers into these strings and too_long, so they have to outlive it.
  const std::string source = folder_.File("five.pdf"), out = folder_.File("out.pdf");
  const std::string too_long(32768, '1');
  struct Case {
    const char* name;
    // Plain pointers, because a std::string cannot hold the null that some rows pass.
    const char* source;
    const char* list;
    const char* out;
  };
  const Case cases[] = {
      {"null source", nullptr, "1", out.c_str()},
      {"null list", source.c_str(), nullptr, out.c_str()},
      {"null output", source.c_str(), "1", nullptr},
      {"empty source", "", "1", out.c_str()},
      {"empty list", source.c_str(), "", out.c_str()},
      {"empty output", source.c_str(), "1", ""},
      {"list too long", source.c_str(), too_long.c_str(), out.c_str()},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    // The export is called directly, since Extract builds its paths from std::string and joins
    // them to the folder, so neither a null nor an empty name would arrive as such.
    const auto call = [&] { return NV_SavePDFPages(row.source, row.list, row.out); };
    // The watched name stays out.pdf even in the rows whose output is null or empty.
    EXPECT_EQ(folder_.Call("out.pdf", call), -1);
  }
}

TEST_F(ExtractPages, CopiedPagesKeepTheirContentAndResources) {
  WriteFile(folder_.File("rich.pdf"), nvtest::RichPdf(3));
  ASSERT_EQ(Extract("rich.pdf", "3,1", "out.pdf"), 0);
  ASSERT_NE(nvtest::RenderedPixels(folder_.File("rich.pdf"), 0, 240),
            nvtest::RenderedPixels(folder_.File("rich.pdf"), 2, 240))
      << "the pages must differ for the comparison to mean anything";
  // The list "3,1" counts from 1 and these page arguments from 0: source page 2 must be output
  // page 0, and source page 0 output page 1.
  nvtest::ExpectSameRendering(folder_.File("rich.pdf"), 2, folder_.File("out.pdf"), 0);
  nvtest::ExpectSameRendering(folder_.File("rich.pdf"), 0, folder_.File("out.pdf"), 1);
}

TEST_F(ExtractPages, FullDiskDuringTheSaveGivesOutputFailure) {
  NVTEST_LINUX_ONLY("RLIMIT_FSIZE for a full disk") {
    WriteFile(folder_.File("large.pdf"), nvtest::NumberedPdf(1500));
    const nvtest::FileSizeLimit full_disk(100 * 1024);
    // The whole document is copied so that the output passes the limit of 102400 bytes; a short
    // list could fit below it and succeed.
    EXPECT_EQ(Extract("large.pdf", "1-1500", "out.pdf"), -5);
  }
}

TEST_F(ExtractPages, TargetMadeMeanwhileSurvivesAndGivesExists) {
  nv::hooks::Set(nv::hooks::Point::kBeforeCommit, [&] {
    WriteFile(folder_.File("out.pdf"), "made by someone else");
    folder_.NoteForeignEntry("out.pdf");
  });
  EXPECT_EQ(Extract("five.pdf", "1-2", "out.pdf"), -6);
  nv::hooks::Set(nv::hooks::Point::kBeforeCommit, {});
  // The code alone would not show whether the other file had been overwritten before the refusal,
  // so its content is compared too.
  EXPECT_EQ(nvtest::ReadFile(folder_.File("out.pdf")), "made by someone else");
}

TEST_F(ExtractPages, InternalFailureGivesOutputFailureAndLeavesNothing) {
  // The exception starts inside the export, right before the commit. It must come back as -5 and
  // not travel through the call to the test.
  nv::hooks::Set(nv::hooks::Point::kBeforeCommit, [] { throw std::bad_alloc(); });
  EXPECT_EQ(Extract("five.pdf", "1-2", "out.pdf"), -5);
  // A throwing hook left in place would make the commits of later tests fail.
  nv::hooks::Set(nv::hooks::Point::kBeforeCommit, {});
}

TEST_F(ExtractPages, FileSystemWithoutNoReplaceStillCommits) {
  NVTEST_LINUX_ONLY("an interposed renameat2") {
    const nvtest::RenameWithoutNoReplace old_file_system;
    EXPECT_EQ(Extract("five.pdf", "2,4", "out.pdf"), 0);
    // This shows that the refusal really happened; without it the test could pass on the ordinary
    // rename and say nothing about the fallback.
    EXPECT_GT(nvtest::RenameWithoutNoReplace::Refused(), 0);
    EXPECT_EQ(nvtest::PageTexts(folder_.File("out.pdf")), nvtest::NumberedTexts({2, 4}));
  }
}

}  // namespace
