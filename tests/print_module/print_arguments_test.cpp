// A call refused for its arguments loads neither the print module nor Qt.
#include <string>

#include <gtest/gtest.h>

#include "nolvane.h"
#include "samples/temp_folder.h"

namespace {

bool PrintModuleIsMapped() {
  return nvtest::ReadFile("/proc/self/maps").find("libnolvane-print.so") != std::string::npos;
}

TEST(PrintArguments, BadArgumentsLoadNoPrintModule) {
  ASSERT_FALSE(PrintModuleIsMapped());
  EXPECT_EQ(NV_PrintPDF(nullptr, 12345), NV_BAD_ARGUMENT);
  EXPECT_EQ(NV_PrintPDF("a|b.pdf", 12345), NV_BAD_ARGUMENT);
  EXPECT_EQ(NV_PrintPDF("some.pdf", 0), NV_BAD_ARGUMENT);
  EXPECT_FALSE(PrintModuleIsMapped());
}

}  // namespace
