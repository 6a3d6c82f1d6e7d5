// NV_PrintPDF through the real dialog and a real CUPS spooler whose
// cups-pdf queue writes what it prints to a PDF that the tests read back.
#include <xcb/xcb.h>

#include <QApplication>
#include <QWidget>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <future>
#include <memory>
#include <ostream>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "nolvane.h"
#include "print_module/dialog_answerer.h"
#include "print_module/printed_pages.h"
#include "print_module/spooler.h"
#include "samples/pdf_builder.h"
#include "samples/temp_folder.h"

namespace {

using nvprinttest::DialogAnswer;
using nvprinttest::DialogAnswerer;

// A window of this process to own the dialog, and a file of a name no
// other test prints, since cups-pdf names its output after the job.
class PrintDialogTest : public ::testing::Test {
 protected:
  PrintDialogTest() { window_.show(); }

  // cups-pdf cuts titles at 64 characters, so names stay short. The
  // spooler keeps the jobs of earlier runs, whose process ids come round
  // again, so a random part keeps each name new.
  std::string Write(const std::string& bytes) {
    static int files_written = 0;
    static const std::string run = std::to_string(std::random_device()() % 1000000);
    name_ = "nv-" + std::to_string(getpid()) + "-" + run + "-" + std::to_string(++files_written) +
            ".pdf";
    const std::string path = folder_.File(name_);
    nvtest::WriteFile(path, bytes);
    return path;
  }
  intptr_t Owner() const { return static_cast<intptr_t>(window_.winId()); }

  int argc_ = 1;
  char arg0_[8] = "tests";
  char* argv_[2] = {arg0_, nullptr};
  QApplication application_{argc_, argv_};
  QWidget window_;
  nvtest::TempFolder folder_;
  std::string name_;
};

TEST_F(PrintDialogTest, CancellingGivesOneAndNoJob) {
  REQUIRE_SPOOLER();
  const std::string pdf = Write(nvprinttest::BarredPdf(3));
  DialogAnswerer answerer({.print = false});
  EXPECT_EQ(NV_PrintPDF(pdf.c_str(), Owner()), NV_PRINT_CANCELLED);
  EXPECT_TRUE(answerer.Seen());
  EXPECT_EQ(answerer.DialogParent(), &window_);
  EXPECT_EQ(nvprinttest::JobsTitled(name_), 0);
}

TEST_F(PrintDialogTest, BadOwnersAndMissingFilesShowNoDialog) {
  const std::string pdf = Write(nvprinttest::BarredPdf(1));
  DialogAnswerer answerer({.print = false});
  EXPECT_EQ(NV_PrintPDF(pdf.c_str(), 0), NV_BAD_ARGUMENT);
  EXPECT_EQ(NV_PrintPDF(nullptr, Owner()), NV_BAD_ARGUMENT);
  EXPECT_EQ(NV_PrintPDF(pdf.c_str(), 0x7FFFFFF0), NV_BAD_ARGUMENT) << "an id no window has";
  EXPECT_EQ(NV_PrintPDF(folder_.File("missing.pdf").c_str(), Owner()), NV_PRINT_NOT_LOADABLE);
  EXPECT_EQ(NV_PrintPDF(folder_.path().string().c_str(), Owner()), NV_PRINT_NOT_LOADABLE) << "a folder";
  EXPECT_EQ(NV_PrintPDF((folder_.path().string() + "/").c_str(), Owner()), NV_BAD_ARGUMENT);
  // Only the thread that owns the GUI may own a dialog.
  auto elsewhere = std::async(std::launch::async, [&] { return NV_PrintPDF(pdf.c_str(), Owner()); });
  EXPECT_EQ(elsewhere.get(), -1);
  QCoreApplication::processEvents();
  EXPECT_FALSE(answerer.Seen());
}

TEST_F(PrintDialogTest, AllPagesPrintInOrder) {
  REQUIRE_SPOOLER();
  const std::string pdf = Write(nvprinttest::BarredPdf(3));
  DialogAnswerer answerer({});
  ASSERT_EQ(NV_PrintPDF(pdf.c_str(), Owner()), NV_PRINT_DONE);
  const auto printed = nvprinttest::PrintedPdf(name_);
  ASSERT_TRUE(printed) << "cups-pdf wrote nothing for " << name_;
  EXPECT_EQ(nvprinttest::PageNumbers(nvprinttest::ReadPrintedPages(*printed)),
            (std::vector<int>{1, 2, 3}));
}

TEST_F(PrintDialogTest, RangesPrintAsChosen) {
  REQUIRE_SPOOLER();
  const std::string pdf = Write(nvprinttest::BarredPdf(4));
  // Order and repetition of ranges are PrintPages' own concern.
  DialogAnswerer answerer({.first_page = 2, .last_page = 3});
  ASSERT_EQ(NV_PrintPDF(pdf.c_str(), Owner()), NV_PRINT_DONE);
  const auto printed = nvprinttest::PrintedPdf(name_);
  ASSERT_TRUE(printed);
  EXPECT_EQ(nvprinttest::PageNumbers(nvprinttest::ReadPrintedPages(*printed)),
            (std::vector<int>{2, 3}));
}

TEST_F(PrintDialogTest, ThePagesFieldPrintsRangesInTheUsersOrderWithRepeats) {
  REQUIRE_SPOOLER();
  const std::string pdf = Write(nvprinttest::BarredPdf(4));
  DialogAnswerer answerer({.pages = " 3, 1-2 ,2"});
  ASSERT_EQ(NV_PrintPDF(pdf.c_str(), Owner()), 0);
  const auto printed = nvprinttest::PrintedPdf(name_);
  ASSERT_TRUE(printed);
  EXPECT_EQ(nvprinttest::PageNumbers(nvprinttest::ReadPrintedPages(*printed)),
            (std::vector<int>{3, 1, 2, 2}));
}

struct RefusedPages {
  const char* name;
  std::string pages;
};

void PrintTo(const RefusedPages& row, std::ostream* out) { *out << row.name; }

class RefusedPagesTest : public PrintDialogTest,
                         public ::testing::WithParamInterface<RefusedPages> {};

// Ranges outside the document, reversed or too many, and text that holds
// no ranges at all: -4, and nothing reaches the spooler.
TEST_P(RefusedPagesTest, GiveMinusFourAndNoJob) {
  REQUIRE_SPOOLER();
  const std::string pdf = Write(nvprinttest::BarredPdf(4));
  DialogAnswerer answerer({.pages = GetParam().pages});
  EXPECT_EQ(NV_PrintPDF(pdf.c_str(), Owner()), -4);
  EXPECT_TRUE(answerer.Seen());
  EXPECT_EQ(nvprinttest::JobsTitled(name_), 0);
}

std::string SixtyFiveRanges() {
  std::string pages = "1";
  for (int i = 1; i < 65; ++i) pages += ",1";
  return pages;
}

INSTANTIATE_TEST_SUITE_P(
    Pages, RefusedPagesTest,
    ::testing::Values(RefusedPages{"page0", "0"}, RefusedPages{"beyondTheLastPage", "2,5"},
                      RefusedPages{"lastBeforeFirst", "3-2"},
                      RefusedPages{"beyond32Bits", "99999999999"},
                      RefusedPages{"sixtyFiveRanges", SixtyFiveRanges()},
                      RefusedPages{"empty", ""}, RefusedPages{"letters", "one"},
                      RefusedPages{"emptyItem", "1,,2"}, RefusedPages{"openRange", "2-"}),
    [](const ::testing::TestParamInfo<RefusedPages>& info) { return info.param.name; });

// The pages reach the spooler as vectors, not pictures, so six simple pages
// make a job of a few kilobytes.
TEST_F(PrintDialogTest, SixSimplePagesMakeASmallJob) {
  REQUIRE_SPOOLER();
  const std::string pdf = Write(nvprinttest::BarredPdf(6));
  DialogAnswerer answerer({});
  ASSERT_EQ(NV_PrintPDF(pdf.c_str(), Owner()), 0);
  const long bytes = nvprinttest::JobBytes(name_);
  EXPECT_GT(bytes, 0);
  EXPECT_LE(bytes, 64L << 10);
  const auto printed = nvprinttest::PrintedPdf(name_);
  ASSERT_TRUE(printed);
  EXPECT_EQ(nvprinttest::ReadPrintedPages(*printed).size(), 6u);
}

struct PlacedPage {
  const char* name;
  double width, height;  // points
};

void PrintTo(const PlacedPage& row, std::ostream* out) { *out << row.name; }

class PlacementTest : public PrintDialogTest, public ::testing::WithParamInterface<PlacedPage> {};

// Pages wider in shape than the test queue's A4 sheet: fitted to the
// sheet's width and centred down it. The queue prints on the whole sheet,
// so no border is added at the sides.
TEST_P(PlacementTest, FittedToTheSheetsWholeWidthAndCentred) {
  REQUIRE_SPOOLER();
  const PlacedPage shape = GetParam();
  const std::string pdf = Write(nvprinttest::BarredPdf(1, shape.width, shape.height));
  DialogAnswerer answerer({});
  ASSERT_EQ(NV_PrintPDF(pdf.c_str(), Owner()), NV_PRINT_DONE);
  const auto printed = nvprinttest::PrintedPdf(name_);
  ASSERT_TRUE(printed);
  const auto pages = nvprinttest::ReadPrintedPages(*printed);
  ASSERT_EQ(pages.size(), 1u);
  const auto& page = pages[0];
  constexpr double kTolerance = 2;  // points
  EXPECT_NEAR(page.left, 0, kTolerance);
  EXPECT_NEAR(page.right, page.sheet_width, kTolerance);
  EXPECT_NEAR(page.top, page.sheet_height - page.bottom, kTolerance);
  EXPECT_NEAR((page.right - page.left) / (page.bottom - page.top), shape.width / shape.height, 0.02);
  EXPECT_GT(page.top, 20) << "fitted to the width, so space above and below";
}

INSTANTIATE_TEST_SUITE_P(Shapes, PlacementTest,
                         ::testing::Values(PlacedPage{"wide", 842, 400},
                                           PlacedPage{"letterOnA4", 612, 792}),
                         [](const ::testing::TestParamInfo<PlacedPage>& info) {
                           return info.param.name;
                         });

TEST_F(PrintDialogTest, AFailingPageLeavesNoJob) {
  REQUIRE_SPOOLER();
  const std::string pdf = Write(nvprinttest::BarredPdf(3, 612, 792, 2));
  DialogAnswerer answerer({});
  EXPECT_EQ(NV_PrintPDF(pdf.c_str(), Owner()), NV_PRINT_PAGE_NOT_PRINTABLE);
  EXPECT_TRUE(answerer.Seen());
  EXPECT_EQ(nvprinttest::JobsTitled(name_), 0);
  EXPECT_FALSE(std::filesystem::exists(nvprinttest::OutputFolder() + "/" + name_ + ".pdf"));
}

TEST_F(PrintDialogTest, ReplacingOrDeletingTheFileDuringTheDialogChangesNothing) {
  REQUIRE_SPOOLER();
  for (const bool replace : {true, false}) {
    SCOPED_TRACE(replace ? "replaced" : "deleted");
    const std::string pdf = Write(nvprinttest::BarredPdf(3));
    DialogAnswerer answerer({.while_open = [&] {
      if (replace) {
        const std::string other = folder_.File("other.pdf");
        nvtest::WriteFile(other, nvprinttest::BarredPdf(1));
        std::rename(other.c_str(), pdf.c_str());
      } else {
        std::remove(pdf.c_str());
      }
    }});
    ASSERT_EQ(NV_PrintPDF(pdf.c_str(), Owner()), NV_PRINT_DONE);
    const auto printed = nvprinttest::PrintedPdf(name_);
    ASSERT_TRUE(printed);
    EXPECT_EQ(nvprinttest::PageNumbers(nvprinttest::ReadPrintedPages(*printed)),
              (std::vector<int>{1, 2, 3}));
  }
}

// An X window of no toolkit, in a process without an application: the
// print module makes one for the call, and the dialog stays above the
// window.
TEST(PrintForeignOwner, AnXWindowOwnsTheDialog) {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection) != 0) {
    xcb_disconnect(connection);
    GTEST_SKIP() << "no X display (install xvfb)";
  }
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  const xcb_window_t window = xcb_generate_id(connection);
  xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 200, 200, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
  xcb_map_window(connection, window);
  xcb_flush(connection);

  nvtest::TempFolder folder;
  const std::string pdf = folder.File("foreign.pdf");
  nvtest::WriteFile(pdf, nvprinttest::BarredPdf(1));
  EXPECT_EQ(NV_PrintPDF(pdf.c_str(), 0x7FFFFFF0), NV_BAD_ARGUMENT) << "an id the X server does not know";
  nvprinttest::AnswerOnceTheApplicationStarts({.print = false});
  EXPECT_EQ(NV_PrintPDF(pdf.c_str(), static_cast<intptr_t>(window)), NV_PRINT_CANCELLED);
  EXPECT_TRUE(nvprinttest::StartupAnswererSawDialog());
  xcb_destroy_window(connection, window);
  xcb_disconnect(connection);
}

}  // namespace
