// NV_ExtractJPG and NV_ExtractTest: arguments, the same-file guard, the file
// written (its size in pixels read back by a decoder), replacement of an
// existing JPEG, failures that leave nothing behind, and encoding outside the
// engine lock.

#include <filesystem>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "frame/test_hooks.h"
#include "nolvane.h"
#include "support/linux_only.h"
#include "support/engine_state.h"
#include "samples/fixtures.h"
#include "support/jpeg_decode.h"
#include "samples/pdf_builder.h"
#include "samples/temp_folder.h"

namespace {

using nvtest::EngineLockIsFree;
using nvtest::ReadFile;
using nvtest::TempFolder;
using nvtest::WriteFile;

// Passes the numbers by address, as NV_ExtractJPG takes them, and returns its code unchanged. Null
// pointers cannot be expressed here, so the test for them calls the function directly.
int32_t Extract(const std::string& pdf, int32_t page, const std::string& jpg, int32_t width,
                int32_t quality) {
  return NV_ExtractJPG(pdf.c_str(), &page, jpg.c_str(), &width, &quality);
}

// Builds the single string NV_ExtractTest takes: the same five arguments in the same order, joined
// by bars, for example "in.pdf|1|out.jpg|100|88".
std::string Command(const std::string& pdf, int32_t page, const std::string& jpg, int32_t width,
                    int32_t quality) {
  return pdf + "|" + std::to_string(page) + "|" + jpg + "|" + std::to_string(width) + "|" +
         std::to_string(quality);
}

// The search is pinned to position 0, so a name counts only when it begins with the prefix, not
// when it merely contains it.
bool HoldsTemporaryFiles(const TempFolder& folder) {
  for (const std::string& name : folder.Entries()) {
    if (name.rfind("Nolvane-", 0) == 0) return true;
  }
  return false;
}

// Clears a hook when the test leaves, also on a failed assertion.
struct HookScope {
  // An action often captures locals of the test by reference. Declare the scope after those
  // locals, so that it is destroyed, and the hook cleared, before they go.
  HookScope(nv::hooks::Point point, std::function<void()> action) : point(point) {
    nv::hooks::Set(point, std::move(action));
  }
  ~HookScope() { nv::hooks::Set(point, {}); }
  nv::hooks::Point point;
};

class JpegExport : public ::testing::Test {
 protected:
  // Each test starts with a folder holding one three-page PDF and nothing else. Several tests
  // compare the whole folder listing with "in.pdf", so another file made here would break them.
  void SetUp() override {
    pdf_ = folder_.File("in.pdf");
    WriteFile(pdf_, nvtest::NumberedPdf(3));
  }

  TempFolder folder_;
  std::string pdf_;
};

TEST_F(JpegExport, WrittenImageHasTheRequestedWidthAndTheComputedHeight) {
  const std::string landscape = folder_.File("landscape.pdf");
  WriteFile(landscape, nvtest::NumberedPdf(1, 842, 595));
  struct Case {
    const char* name;
    std::string pdf;
    int32_t width;
    int32_t quality;
    int height;
  };
  // The height is the width times the page's height over its width, rounded to the nearest pixel.
  // On 595 x 842 points, 1400 gives 1981.2 and so 1981, 33 gives 46.7 and so 47, and 1 gives 1.4
  // and so 1. In landscape, 1000 * 595 / 842 is 706.7, so 707.
  const Case cases[] = {
      {"A4 portrait at 1400", pdf_, 1400, 88, 1981},
      {"A4 landscape at 1000", landscape, 1000, 88, 707},
      {"one pixel wide", pdf_, 1, 88, 1},
      {"odd width, quality 1", pdf_, 33, 1, 47},
      {"quality 100", pdf_, 100, 100, 142},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    // The rows share one output name, so from the second row on the export also replaces an
    // earlier image.
    const std::string jpg = folder_.File("out.jpg");
    ASSERT_EQ(Extract(row.pdf, 1, jpg, row.width, row.quality), 0);
    const auto image = nvtest::DecodeJpeg(ReadFile(jpg));
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, row.width);
    EXPECT_EQ(image->height, row.height);
    EXPECT_FALSE(HoldsTemporaryFiles(folder_));
  }
}

TEST_F(JpegExport, QualityChangesTheEncoding) {
  const std::string low = folder_.File("low.jpg");
  const std::string high = folder_.File("high.jpg");
  // Page and width are the same in both calls, which leaves quality as the only cause of a
  // difference in size.
  ASSERT_EQ(Extract(pdf_, 1, low, 600, 1), 0);
  ASSERT_EQ(Extract(pdf_, 1, high, 600, 100), 0);
  EXPECT_LT(ReadFile(low).size(), ReadFile(high).size());
}

TEST_F(JpegExport, PixelsShowThePage) {
  const std::string pdf = folder_.File("red.pdf");
  nvtest::PdfBuilder builder;
  // PDF coordinates start at the bottom left, so a rectangle from y 50 to 100 colours the upper
  // half of the page.
  builder.AddPage(
      {.width = 100, .height = 100, .rects = {{.rect = {0, 50, 100, 50}, .color = {1, 0, 0}}}});
  builder.WriteTo(pdf);
  const std::string jpg = folder_.File("red.jpg");
  ASSERT_EQ(NV_ExtractTest(Command(pdf, 1, jpg, 64, 95).c_str()), NV_OK);
  const auto image = nvtest::DecodeJpeg(ReadFile(jpg));
  ASSERT_TRUE(image.has_value());
  // The square page becomes 64 x 64 pixels with the colour edge at row 32. Rows 8 and 56 lie well
  // away from it, where JPEG blurring of the edge does not reach. The checks still allow 15 or 16
  // steps per channel, because the encoding is lossy.
  const uint32_t top = image->Rgb(32, 8);
  const uint32_t bottom = image->Rgb(32, 56);
  EXPECT_GE(top >> 16, 0xF0u);          // red on top
  EXPECT_LE((top >> 8) & 0xFF, 0x10u);
  EXPECT_GE(bottom & 0xFF, 0xF0u);      // white below
  EXPECT_GE((bottom >> 8) & 0xFF, 0xF0u);
}

TEST_F(JpegExport, BadArgumentsCreateNothing) {
  const std::string jpg = folder_.File("out.jpg");
  // One byte more than the longest path accepted, 32767, which LongestCommandReachesTheRenderer
  // uses.
  const std::string too_long(32768, 'a');
  struct Case {
    const char* name;
    std::string pdf;
    int32_t page;
    std::string jpg;
    int32_t width;
    int32_t quality;
  };
  // Each row spoils one argument of an otherwise valid call, so a refusal can be traced to that
  // argument.
  const Case cases[] = {
      {"page 0", pdf_, 0, jpg, 100, 88},
      {"negative page", pdf_, -1, jpg, 100, 88},
      {"width 0", pdf_, 1, jpg, 0, 88},
      {"width above 20000", pdf_, 1, jpg, 20001, 88},
      {"quality 0", pdf_, 1, jpg, 100, 0},
      {"quality 101", pdf_, 1, jpg, 100, 101},
      {"empty PDF path", "", 1, jpg, 100, 88},
      {"empty JPEG path", pdf_, 1, "", 100, 88},
      {"PDF path too long", too_long, 1, jpg, 100, 88},
      {"JPEG path too long", pdf_, 1, too_long, 100, 88},
      // Joined as bytes: no file-system path can hold them on Windows.
      {"invalid UTF-8 in the JPEG path", pdf_, 1, folder_.File("a") + "\xC0\xAF.jpg", 100, 88},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Extract(row.pdf, row.page, row.jpg, row.width, row.quality), -1);
    EXPECT_EQ(folder_.Entries(), std::set<std::string>{"in.pdf"});
  }
  const int32_t one = 1;
  const int32_t width = 100;
  // Each call nulls a different pointer. The width variable also serves as the quality, since 100
  // is valid for both.
  EXPECT_EQ(NV_ExtractJPG(nullptr, &one, jpg.c_str(), &width, &width), NV_BAD_ARGUMENT);
  EXPECT_EQ(NV_ExtractJPG(pdf_.c_str(), nullptr, jpg.c_str(), &width, &width), NV_BAD_ARGUMENT);
  EXPECT_EQ(NV_ExtractJPG(pdf_.c_str(), &one, nullptr, &width, &width), NV_BAD_ARGUMENT);
  EXPECT_EQ(NV_ExtractJPG(pdf_.c_str(), &one, jpg.c_str(), nullptr, &width), NV_BAD_ARGUMENT);
  EXPECT_EQ(NV_ExtractJPG(pdf_.c_str(), &one, jpg.c_str(), &width, nullptr), NV_BAD_ARGUMENT);
  EXPECT_EQ(NV_ExtractTest(nullptr), NV_BAD_ARGUMENT);
  EXPECT_EQ(NV_ExtractTest(""), NV_BAD_ARGUMENT);
  // One character above the longest command, 65568.
  EXPECT_EQ(NV_ExtractTest(std::string(65569, '1').c_str()), NV_BAD_ARGUMENT);
  // The remaining commands have one field too many, one too few, a number that is not a plain
  // integer, and a width beyond the limit. All are refused before a file is made.
  EXPECT_EQ(NV_ExtractTest((pdf_ + "|1|" + jpg + "|100|88|x").c_str()), NV_BAD_ARGUMENT);
  EXPECT_EQ(NV_ExtractTest((pdf_ + "|1|" + jpg + "|100").c_str()), NV_BAD_ARGUMENT);
  EXPECT_EQ(NV_ExtractTest((pdf_ + "|1|" + jpg + "|1.0|88").c_str()), NV_BAD_ARGUMENT);
  EXPECT_EQ(NV_ExtractTest((pdf_ + "|1|" + jpg + "|20001|88").c_str()), NV_BAD_ARGUMENT);
  EXPECT_EQ(folder_.Entries(), std::set<std::string>{"in.pdf"});
}

TEST(JpegExportCommand, LongestCommandReachesTheRenderer) {
  // Two paths of the longest length and three ten-digit numbers make exactly
  // the longest command; the file does not exist, so the render answers.
  const std::string ten_digits = "0000000001";
  // Two paths of 32767, three numbers of 10 and four bars add up to 65534 + 30 + 4 = 65568. The
  // leading zeros only pad: each number is still 1 and valid, so nothing but the missing file can
  // fail the call.
  const std::string longest = std::string(32767, 'a') + "|" + ten_digits + "|" +
                              std::string(32767, 'b') + "|" + ten_digits + "|" + ten_digits;
  ASSERT_EQ(longest.size(), 65568u);
  EXPECT_EQ(NV_ExtractTest(longest.c_str()), NV_JPEG_NOT_LOADABLE);
  // The extra digit makes the quality 10, which is in range, so it is the length that is refused
  // and not the value.
  EXPECT_EQ(NV_ExtractTest((longest + "0").c_str()), NV_BAD_ARGUMENT);
}

TEST_F(JpegExport, TargetThatIsTheSourceUnderAnotherNameIsRefused) {
  const std::string original = ReadFile(pdf_);
  const std::string hardlink_path = folder_.File("hard.jpg");
  // A hard link has a path of its own but is the same file, so comparing path names alone would
  // not find it out.
  std::filesystem::create_hard_link(pdf_, hardlink_path);
  // The relative names below, and the relative source in the command, resolve against this folder.
  const nvtest::CurrentFolderScope here(folder_.path());
  struct Case {
    const char* name;
    std::string jpg;
  };
  std::vector<Case> cases = {
      {"the same path", pdf_},
      {"a relative path", "in.pdf"},
      {"a path through . and ..", "./sub/../in.pdf"},
      {"a hard link", hardlink_path},
      {"a name the system cannot look up", "in.pdf/."},
  };
  NVTEST_LINUX_ONLY_CHECK("symbolic links (Wine makes none)") {
    const std::string symlink_path = folder_.File("link.jpg");
    std::filesystem::create_symlink(pdf_, symlink_path);
    // "elsewhere/.." leads the system into real/, but the name resolved for
    // the output leads back to the source beside it.
    const std::string deeper = folder_.File("real/deeper");
    std::filesystem::create_directories(deeper);
    std::filesystem::create_directory_symlink(deeper, folder_.File("elsewhere"));
    cases.push_back({"a symbolic link", symlink_path});
    cases.push_back({"a name through a linked folder and ..", "elsewhere/../in.pdf"});
  }
  // Linux looks up "sub" before it applies "..", so "./sub/../in.pdf" reaches the source only if
  // this folder exists.
  std::filesystem::create_directory(folder_.path() / "sub");
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Extract(pdf_, 1, row.jpg, 100, 88), -1);
    // The source is absolute in the call above and relative here, so every target name is tried
    // against both spellings.
    EXPECT_EQ(NV_ExtractTest(Command("in.pdf", 1, row.jpg, 100, 88).c_str()), NV_BAD_ARGUMENT);
    // Writing through a link would alter the PDF itself, so its bytes are compared and not just
    // its presence.
    EXPECT_EQ(ReadFile(pdf_), original);
    EXPECT_FALSE(HoldsTemporaryFiles(folder_));
  }
}

TEST_F(JpegExport, ExistingJpegIsReplaced) {
  const std::string jpg = folder_.File("out.jpg");
  WriteFile(jpg, "an older preview");
  ASSERT_EQ(Extract(pdf_, 2, jpg, 50, 88), 0);
  const auto image = nvtest::DecodeJpeg(ReadFile(jpg));
  ASSERT_TRUE(image.has_value());
  EXPECT_EQ(image->width, 50);
  // The exact listing shows that replacement leaves neither a backup nor a temporary file behind.
  EXPECT_EQ(folder_.Entries(), (std::set<std::string>{"in.pdf", "out.jpg"}));
}

TEST_F(JpegExport, NamesWithNonAsciiLettersAreWritten) {
  // Holds two-byte and three-byte UTF-8 sequences. The listing must return the same bytes, so a
  // name converted wrongly on the way is noticed.
  const std::string name = "r\xC3\xA9sum\xC3\xA9 \xE6\x96\x87.jpg";
  EXPECT_EQ(Extract(pdf_, 1, folder_.File(name), 20, 88), 0);
  EXPECT_TRUE(folder_.Entries().count(name));
}

// On Windows a ":" in the file name names an alternate data stream: of a
// new or existing JPEG, or of the source PDF itself.
TEST_F(JpegExport, NamesWithColonsAreRefusedAndCreateNothing) {
  const std::string original = ReadFile(pdf_);
  const nvtest::CurrentFolderScope here(folder_.path());
  // The names cover a new file, a stream on a JPEG, and the source by its full and its relative
  // path. The last one needs the folder scope above.
  for (const std::string& name : {folder_.File("page:1.jpg"), folder_.File("page.jpg:x"),
                                 pdf_ + "::$DATA", std::string("in.pdf:x")}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Extract(pdf_, 1, name, 20, 88), NV_BAD_ARGUMENT);
    EXPECT_EQ(NV_ExtractTest(Command(pdf_, 1, name, 20, 88).c_str()), NV_BAD_ARGUMENT);
    EXPECT_EQ(folder_.Entries(), std::set<std::string>{"in.pdf"});
    EXPECT_EQ(ReadFile(pdf_), original);
  }
}

TEST_F(JpegExport, UnwritableTargetsGiveMinusSixAndLeaveNothing) {
  std::filesystem::create_directory(folder_.path() / "folder");
  // The file inside lets the last case show that an existing folder is neither emptied nor
  // replaced by the image.
  WriteFile(folder_.File("folder/kept.txt"), "kept");
  struct Case {
    const char* name;
    std::string jpg;
  };
  // A backslash is an ordinary character in a Linux file name, yet a trailing one has to fail like
  // a trailing slash.
  const Case cases[] = {
      {"missing folder", folder_.File("missing/out.jpg")},
      {"trailing slash", folder_.File("out/")},
      {"trailing backslash", folder_.File("out\\")},
      {"the root", "/"},
      {"an existing folder", folder_.File("folder")},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Extract(pdf_, 1, row.jpg, 20, 88), -6);
    EXPECT_EQ(folder_.Entries(), (std::set<std::string>{"in.pdf", "folder"}));
    EXPECT_EQ(ReadFile(folder_.File("folder/kept.txt")), "kept");
  }
}

TEST_F(JpegExport, RenderFailuresPassThroughAndCreateNothing) {
  const std::string jpg = folder_.File("out.jpg");
  WriteFile(folder_.File("text.pdf"), "not a PDF\n");
  EXPECT_EQ(Extract(folder_.File("missing.pdf"), 1, jpg, 20, 88), -2);
  EXPECT_EQ(Extract(folder_.File("text.pdf"), 1, jpg, 20, 88), -2);
  // The source has three pages, so page 4 is the first one past the end. It has its own code,
  // apart from the -2 of files that do not load.
  EXPECT_EQ(Extract(pdf_, 4, jpg, 20, 88), -3);
  EXPECT_EQ(folder_.Entries(), (std::set<std::string>{"in.pdf", "text.pdf"}));
}

TEST_F(JpegExport, FailureWhileEncodingGivesMinusSixAndKeepsTheOldJpeg) {
  const std::string jpg = folder_.File("out.jpg");
  WriteFile(jpg, "an older preview");
  // The exception has to come back as a return code and not leave the exported function. The old
  // preview must survive byte for byte, so the target may not be touched before encoding has
  // succeeded.
  const HookScope hook(nv::hooks::Point::kJpegEncoded, [] { throw std::bad_alloc(); });
  EXPECT_EQ(Extract(pdf_, 1, jpg, 20, 88), -6);
  EXPECT_EQ(ReadFile(jpg), "an older preview");
  EXPECT_FALSE(HoldsTemporaryFiles(folder_));
}

TEST_F(JpegExport, FailureWhileRenderingGivesMinusFive) {
  const std::string jpg = folder_.File("out.jpg");
  const HookScope hook(nv::hooks::Point::kSessionBegun,
                       [] { throw std::runtime_error("engine"); });
  EXPECT_EQ(NV_ExtractTest(Command(pdf_, 1, jpg, 20, 88).c_str()), NV_JPEG_NOT_RENDERED);
  // The exception is thrown inside the engine session, so unwinding must release the lock; if it
  // stayed held, later renders in this process would block.
  EXPECT_TRUE(EngineLockIsFree());
  EXPECT_EQ(folder_.Entries(), std::set<std::string>{"in.pdf"});
}

TEST_F(JpegExport, EncodingRunsAfterTheEngineSessionHasEnded) {
  // Starts as false so that the test also fails when the hook is never reached.
  bool lock_was_free = false;
  const HookScope hook(nv::hooks::Point::kJpegEncoded,
                       [&] { lock_was_free = EngineLockIsFree(); });
  ASSERT_EQ(Extract(pdf_, 1, folder_.File("out.jpg"), 20, 88), 0);
  EXPECT_TRUE(lock_was_free);
}

TEST_F(JpegExport, ThreadsExportIntoOneFolderAtOnce) {
  constexpr int kThreads = 6;
  // Starts at 1, which is not the success code, so a thread that stored no result shows up. Each
  // thread writes only its own element and the vector is never resized, so the writes need no
  // lock.
  std::vector<int32_t> results(kThreads, 1);
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([&, i] {
      // The page runs 1, 2, 3, 1, 2, 3 over the six threads, so two threads export each page while
      // all read the same PDF. The targets differ; only the folder is shared.
      results[i] = Extract(pdf_, 1 + i % 3, folder_.File("page" + std::to_string(i) + ".jpg"),
                           300, 88);
    });
  }
  // All threads are joined before a result or file is looked at, and a joinable thread may not be
  // destroyed.
  for (std::thread& thread : threads) thread.join();
  for (int i = 0; i < kThreads; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(results[i], 0);
    const std::string jpg = folder_.File("page" + std::to_string(i) + ".jpg");
    const auto image = nvtest::DecodeJpeg(ReadFile(jpg));
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, 300);
  }
  EXPECT_FALSE(HoldsTemporaryFiles(folder_));
}

}  // namespace
