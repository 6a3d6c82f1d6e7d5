// The command-line tool speaks for the exports: results for people on
// stdout, failures explained on stderr, success or failure in its status.
#include <cstdio>

#include <gtest/gtest.h>

#include "support/cli_runner.h"
#include "samples/fixtures.h"
#include "samples/pdf_builder.h"
#include "samples/temp_folder.h"

namespace {

using nvtest::RunCli;

// One run must show both the connection test's answer and the engine's build.
TEST(Cli, VersionAnswersTheConnectionTest) {
  const auto run = RunCli({"version"});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("12345"), std::string::npos);
  EXPECT_NE(run.out.find("PDFium build"), std::string::npos);
}

TEST(Cli, PagesAndCheck) {
  nvtest::TempFolder folder;
  const std::string path = folder.File("doc.pdf");
  nvtest::WriteFile(path, nvtest::NumberedPdf(12));
  const auto pages = RunCli({"pages", path});
  EXPECT_EQ(pages.status, 0);
  EXPECT_NE(pages.out.find("12 pages"), std::string::npos);
  EXPECT_EQ(RunCli({"check", path}).status, 0);

  // With --code the export's name and return value go to stdout, while the explanation stays on
  // stderr; the process status is 1 whatever the negative code was.
  const auto missing = RunCli({"--code", "pages", folder.File("missing.pdf")});
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.out.find("NV_GetPageCount returned -2"), std::string::npos);
  EXPECT_NE(missing.err.find("does not load"), std::string::npos);
}

TEST(Cli, WrongCommandLinesAreUsageErrors) {
  // Status 2 means the command line itself was wrong, here a missing argument and an unknown
  // command, as distinct from 1 for an export that failed.
  EXPECT_EQ(RunCli({"pages"}).status, 2);
  EXPECT_EQ(RunCli({"no-such-command"}).status, 2);
}

}  // namespace
