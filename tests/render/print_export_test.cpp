// NV_PrintPDF as far as it goes without a display: the test program carries
// the static core, and no print module lies beside it.
#include <gtest/gtest.h>

#include "nolvane.h"
#include "samples/fixtures.h"
#include "samples/pdf_builder.h"
#include "samples/temp_folder.h"

namespace {

TEST(PrintExport, NoOwnerIsABadArgumentBeforeAnythingElse) {
  nvtest::TempFolder folder;
  const std::string pdf = folder.File("three.pdf");
  nvtest::WriteFile(pdf, nvtest::NumberedPdf(3));
  EXPECT_EQ(NV_PrintPDF(pdf.c_str(), 0), NV_BAD_ARGUMENT);
  EXPECT_EQ(NV_PrintPDF(nullptr, 0), NV_BAD_ARGUMENT);
  EXPECT_EQ(NV_PrintPDF(folder.File("missing.pdf").c_str(), 0), NV_BAD_ARGUMENT);
}

TEST(PrintExport, WithoutThePrintModuleTheDialogFails) {
  nvtest::TempFolder folder;
  const std::string pdf = folder.File("three.pdf");
  nvtest::WriteFile(pdf, nvtest::NumberedPdf(3));
  EXPECT_EQ(NV_PrintPDF(pdf.c_str(), 12345), NV_PRINT_DIALOG_FAILED);
}

// A bad path is a bad argument whether or not printing is available.
TEST(PrintExport, BadPathsAreRefusedBeforeTheModuleIsLookedFor) {
  for (const char* path : {static_cast<const char*>(nullptr), "", "a|b.pdf", "\xff.pdf"}) {
    SCOPED_TRACE(path == nullptr ? "null" : path);
    EXPECT_EQ(NV_PrintPDF(path, 12345), NV_BAD_ARGUMENT);
  }
}

}  // namespace
