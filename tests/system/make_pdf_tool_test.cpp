// The sample maker refuses what is not a plain output name instead of
// writing a PDF under an option's name.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "samples/shell_command.h"
#include "samples/temp_folder.h"

namespace {

TEST(MakePdfTool, OptionsAreNeverTakenAsTheOutputName) {
  struct Row {
    const char* arguments;
    bool succeeds;
  };
  const Row rows[] = {
      {"--help", true},         {"-h", true},           {"--pges 3 out.pdf", false},
      {"--pages x out.pdf", false}, {"--pages 0 out.pdf", false}, {"a.pdf b.pdf", false},
      {"", false},             {"--pages 3 out.pdf", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.arguments);
    nvtest::TempFolder folder;
    const std::string command = "cd " + nvtest::ShellQuote(folder.path().string()) + " && " +
                                nvtest::ShellQuote(NOLVANE_MAKE_PDF) + " " + row.arguments;
    EXPECT_EQ(nvtest::CommandSucceeds(command), row.succeeds);
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
      EXPECT_EQ(entry.path().filename(), "out.pdf") << "made " << entry.path();
    }
  }
}

}  // namespace
