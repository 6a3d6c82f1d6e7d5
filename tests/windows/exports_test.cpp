// Nolvane.dll through its import library, on the real file system: names
// outside the ANSI code page, outputs that never replace, ANSI bookmark
// titles, image jobs over every decoder, and PDFium called as the cdecl
// library it is. Printing has tests of its own (print_test.cpp).
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "pdfium_api.h"
#include "nolvane.h"
#include "platform/win32/wide_text.h"
#include "samples/temp_folder.h"
#include "windows_fixtures.h"

extern "C" int32_t StackDriftOfTwoArgumentCall(void* function, const void* first,
                                               const void* second);

namespace {

// Asks by the UTF-16 name, so a file created under a name garbled by the ANSI code page does not
// count as found.
bool WideNameExists(const std::string& utf8) {
  return GetFileAttributesW(nv::platform::Widen(utf8).value().c_str()) != INVALID_FILE_ATTRIBUTES;
}

TEST(Exports, NamesOutsideTheAnsiCodePage) {
  nvwin::TempFolder folder;
  // The literal is split after \x9C because the following "be" are hex digits and would be read as
  // part of the escape.
  const std::string source = folder.File("\xC3\x9C" "bersicht \xCE\xA9 \xE4\xB8\xAD.pdf");
  nvwin::WriteBytes(source, nvtest::ReadFile(nvwin::Fixture("numbered.pdf")));
  EXPECT_EQ(NV_GetPageCount(source.c_str()), 4);
  const std::string copy = folder.File("Ausz\xC3\xBCg \xCE\xA9.pdf");
  EXPECT_EQ(NV_SavePDFPages(source.c_str(), "2-3", copy.c_str()), NV_OK);
  EXPECT_TRUE(WideNameExists(copy));
  EXPECT_EQ(NV_GetPageCount(copy.c_str()), 2);
  const std::string jpg = folder.File("Bild \xCE\xA9.jpg");
  const int32_t page = 1, width = 120, quality = 88;
  EXPECT_EQ(NV_ExtractJPG(source.c_str(), &page, jpg.c_str(), &width, &quality), NV_OK);
  EXPECT_TRUE(WideNameExists(jpg));
  // Source, copy and picture. A garbled or temporary name would make a fourth.
  EXPECT_EQ(folder.Names().size(), 3u);
}

TEST(Exports, AnExistingOutputIsNeverReplaced) {
  nvwin::TempFolder folder;
  const std::string pdf = nvwin::Fixture("numbered.pdf");
  const std::string taken = folder.File("taken.pdf");
  nvwin::WriteBytes(taken, "someone else's");
  // The folder is empty, yet splitting into it is refused: its existence is enough.
  ASSERT_TRUE(CreateDirectoryW(nv::platform::Widen(folder.File("pages")).value().c_str(), nullptr));
  EXPECT_EQ(NV_SavePDFPages(pdf.c_str(), "1", taken.c_str()), NV_DOC_OUTPUT_EXISTS);
  EXPECT_EQ(NV_RotatePDFAllPages(pdf.c_str(), 90, taken.c_str()), NV_DOC_OUTPUT_EXISTS);
  EXPECT_EQ(NV_SplitPDF(pdf.c_str(), folder.File("pages").c_str()), NV_DOC_OUTPUT_EXISTS);
  EXPECT_EQ(nvtest::ReadFile(taken), "someone else's");
  // On success the split returns the number of pages, 4, where the refused call returned a status
  // code.
  EXPECT_EQ(NV_SplitPDF(pdf.c_str(), folder.File("split").c_str()), 4);
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"pages", "split", "taken.pdf"}))
      << "no temporary file or folder is left";
}

TEST(Exports, OutputPathRulesOfTheSystem) {
  nvwin::TempFolder folder;
  const std::string pdf = nvwin::Fixture("numbered.pdf");
  // On NTFS a colon after the file name addresses an alternate stream of out.pdf rather than a
  // file of its own.
  EXPECT_EQ(NV_SavePDFPages(pdf.c_str(), "1", folder.File("out.pdf:extra").c_str()),
            NV_BAD_ARGUMENT);
  EXPECT_EQ(NV_SavePDFPages(pdf.c_str(), "1", (folder.path() + "\\").c_str()), NV_BAD_ARGUMENT);
  EXPECT_EQ(NV_SavePDFPages(pdf.c_str(), "1", (folder.path() + "/").c_str()), NV_BAD_ARGUMENT);
  // A missing parent folder is a failed output, not a bad argument, and the folder is not created.
  EXPECT_EQ(NV_SavePDFPages(pdf.c_str(), "1", folder.File("missing\\out.pdf").c_str()),
            NV_DOC_OUTPUT_FAILED);
  // There is no folder "sub". Windows resolves "sub/.." in the text of the path before it looks at
  // the disk, so this ends up as out.pdf. The listing below also shows that the refused calls left
  // nothing behind.
  const std::string forward = folder.path() + "/sub/../out.pdf";
  EXPECT_EQ(NV_SavePDFPages(pdf.c_str(), "1", forward.c_str()), NV_OK);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"out.pdf"});
}

TEST(Exports, JpegNamingTheSourceByAnotherSpellingIsRefused) {
  nvwin::TempFolder folder;
  const std::string pdf = folder.File("Source.pdf");
  nvwin::WriteBytes(pdf, nvtest::ReadFile(nvwin::Fixture("numbered.pdf")));
  const int32_t page = 1, width = 100, quality = 50;
  // Windows compares file names without regard to case, so this output is the source itself. The
  // answer is a bad argument rather than an existing output, and the page count afterwards proves
  // the source is still whole.
  EXPECT_EQ(NV_ExtractJPG(pdf.c_str(), &page, folder.File("SOURCE.PDF").c_str(), &width, &quality),
            NV_BAD_ARGUMENT);
  EXPECT_EQ(NV_GetPageCount(pdf.c_str()), 4);
}

TEST(Exports, AnsiBookmarkTitlesUseTheCodePage) {
  char buffer[512];
  const std::string pdf = nvwin::Fixture("titles.pdf");
  // The last argument picks the encoding: 1 for the ANSI code page, 0 for UTF-8. The result is the
  // number of bookmarks.
  ASSERT_EQ(NV_GetPDFBookmarks(pdf.c_str(), buffer, sizeof buffer, 1), 2);
  const std::string listing = buffer;
  // \xE9 and \xE8 are the accented letters in Windows-1252, so the test expects a system with that
  // code page.
  EXPECT_NE(listing.find("Caf\xE9 cr\xE8me"), std::string::npos) << listing;
  // The Chinese character has no place in the code page and becomes "?". The search leaves out the
  // leading Omega, whose replacement may be a similar letter or a "?".
  EXPECT_NE(listing.find("mega ?"), std::string::npos) << listing;
  ASSERT_EQ(NV_GetPDFBookmarks(pdf.c_str(), buffer, sizeof buffer, 0), 2);
  EXPECT_NE(std::string(buffer).find("\xCE\xA9mega \xE4\xB8\xAD"), std::string::npos);
}

TEST(Exports, AnImageJobTakesEveryKindOfImage) {
  nvwin::TempFolder folder;
  const std::string out = folder.File("images.pdf");
  int32_t job = 0;
  ASSERT_EQ(NV_BeginImagePDF(out.c_str(), &job), NV_OK);
  struct Row {
    const char* file;
    int pages;
  };
  const Row rows[] = {{"photo.jpg", 1}, {"translucent.png", 1}, {"opaque.bmp", 1},
                      {"pages.tiff", 3}, {"ycbcr.tiff", 1}};
  // Summed from the rows, 1 + 1 + 1 + 3 + 1 = 7: each frame of the TIFF becomes a page.
  int pages = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.file);
    EXPECT_EQ(NV_AddImageFile(job, nvwin::Fixture(row.file).c_str()), NV_OK);
    pages += row.pages;
  }
  EXPECT_EQ(NV_FinishImagePDF(job), NV_OK);
  EXPECT_EQ(NV_GetPageCount(out.c_str()), pages);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"images.pdf"});
}

// Declared as plain (cdecl) C functions, as the DLL defines them.
static_assert(std::is_same_v<decltype(&FPDF_LoadDocument),
                             FPDF_DOCUMENT (*)(FPDF_STRING, FPDF_BYTESTRING)>);
// In 32-bit builds the calling convention is part of a function's type, so a stdcall declaration
// would stop the compilation here.
static_assert(std::is_same_v<decltype(&FPDF_LoadPage), FPDF_PAGE (*)(FPDF_DOCUMENT, int)>);

// With cdecl the caller removes the arguments, so the drift must be 0; a 32-bit stdcall function
// would remove its own 8 bytes. Both calls are meant to fail, on a missing file and a null
// document, so there is nothing to close before the library is shut down.
TEST(Pdfium, CallsLeaveTheStackAsTheyFoundIt) {
  FPDF_InitLibrary();
  EXPECT_EQ(StackDriftOfTwoArgumentCall(reinterpret_cast<void*>(&FPDF_LoadDocument),
                                        "missing.pdf", nullptr),
            0);
  EXPECT_EQ(StackDriftOfTwoArgumentCall(reinterpret_cast<void*>(&FPDF_LoadPage), nullptr, nullptr),
            0);
  FPDF_DestroyLibrary();
}

}  // namespace
