// extract, split, merge and rotate from the command line, as a user runs
// them against the shared library.
#include <gtest/gtest.h>

#include "support/assembly_fixtures.h"
#include "support/cli_runner.h"
#include "samples/fixtures.h"
#include "samples/pdf_builder.h"
#include "support/pdf_pages.h"
#include "support/watched_folder.h"

namespace {

using nvtest::RunCli;
using nvtest::WatchedFolder;

// Runs the tool in a watched folder that holds a two-page and a three-page PDF. These are written
// before any run, so each folder check also proves that the inputs were left unchanged.
class AssemblyCli : public ::testing::Test {
 protected:
  void SetUp() override {
    nvtest::WriteFile(folder_.File("two.pdf"), nvtest::NumberedPdf(2));
    nvtest::WriteFile(folder_.File("three.pdf"), nvtest::NumberedPdf(3));
  }

  // Runs the tool on arguments naming files in the folder (a leading "@"
  // marks a name to expand) and checks the folder around it.
  nvtest::CliRun Run(const std::string& target, std::vector<std::string> args) {
    for (std::string& arg : args) {
      // "@out.pdf" becomes the full path of out.pdf in the folder; arguments without the mark,
      // such as "3,1", pass as they are.
      if (arg.starts_with("@")) arg = folder_.File(arg.substr(1));
    }
    nvtest::CliRun run;
    folder_.Call(target, [&] {
      run = RunCli(args);
      // The folder check takes 0 or more as success, so statuses 1 and 2 become -1 and -2; a
      // failed run may then leave nothing new, not even the target.
      return run.status == 0 ? 0 : -run.status;
    });
    return run;
  }

  WatchedFolder folder_;
};

TEST_F(AssemblyCli, ExtractWritesTheListedPages) {
  // The list is out of order on purpose: page 3 must come first in the output.
  const auto run = Run("out.pdf", {"extract", "@three.pdf", "3,1", "@out.pdf"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(nvtest::PageTexts(folder_.File("out.pdf")), nvtest::NumberedTexts({3, 1}));
  // The empty item between the commas is refused by the export, not by the command line, hence
  // status 1 and a code.
  const auto bad = Run("out2.pdf", {"--code", "extract", "@three.pdf", "1,,2", "@out2.pdf"});
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.out.find("NV_SavePDFPages returned -1"), std::string::npos);
  EXPECT_NE(bad.err.find("page list"), std::string::npos);
}

TEST_F(AssemblyCli, SplitReportsThePageFiles) {
  // The target is a folder here, so the page files under it count as allowed.
  const auto run = Run("pages", {"split", "@three.pdf", "@pages"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("3 page files written"), std::string::npos);
  // The first run's page files are now part of the "before" snapshot, so the refused second run
  // must leave them untouched.
  const auto again = Run("pages", {"split", "@three.pdf", "@pages"});
  EXPECT_EQ(again.status, 1);
  EXPECT_NE(again.err.find("already exists"), std::string::npos);
}

TEST_F(AssemblyCli, MergeNamesTheFailingInput) {
  // The output comes first, then the inputs in merge order.
  const auto run = Run("out.pdf", {"merge", "@out.pdf", "@two.pdf", "@three.pdf"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(nvtest::PageTexts(folder_.File("out.pdf")), nvtest::NumberedTexts({1, 2, 1, 2, 3}));
  // Inputs are counted from 1 without the output, so the missing file is input 2.
  const auto missing = Run("out2.pdf", {"merge", "@out2.pdf", "@two.pdf", "@missing.pdf"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("input 2 failed: " + folder_.File("missing.pdf")), std::string::npos);
  // A "|" in an input name and an empty input list are both refused as usage errors.
  EXPECT_EQ(Run("out2.pdf", {"merge", "@out2.pdf", "a|b.pdf"}).status, 2);
  EXPECT_EQ(Run("out2.pdf", {"merge", "@out2.pdf"}).status, 2);
}

TEST_F(AssemblyCli, RotateOnePageOrAll) {
  EXPECT_EQ(Run("one.pdf", {"rotate", "@three.pdf", "90", "@one.pdf", "--page", "2"}).status, 0);
  // Rotations are quarter turns: 90 degrees gives 1, and only the second page has it.
  EXPECT_EQ(nvtest::PageRotations(folder_.File("one.pdf")), (std::vector<int>{0, 1, 0}));
  EXPECT_EQ(Run("all.pdf", {"rotate", "@three.pdf", "-90", "@all.pdf"}).status, 0);
  // -90 degrees comes back as 3 quarter turns, that is 270.
  EXPECT_EQ(nvtest::PageRotations(folder_.File("all.pdf")), (std::vector<int>{3, 3, 3}));
  // 45 is a number, so it reaches the export and fails there with 1; "ninety" does not parse and
  // is a usage error, 2.
  const auto bad_angle = Run("bad.pdf", {"rotate", "@three.pdf", "45", "@bad.pdf"});
  EXPECT_EQ(bad_angle.status, 1);
  EXPECT_NE(bad_angle.err.find("angle"), std::string::npos);
  EXPECT_EQ(Run("bad.pdf", {"rotate", "@three.pdf", "ninety", "@bad.pdf"}).status, 2);
}

}  // namespace
