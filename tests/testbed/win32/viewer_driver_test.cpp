// The viewer a TestBed button opens: on that window's thread, keeping it
// disabled until the viewer closes while another TestBed goes on working,
// its preview files gone after each way of closing, the wheel turning
// pages as WM_MOUSEWHEEL reaches the viewer thread's queue, and printing
// onto the CUPS queue.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/page_geometry.h"
#include "core/wheel_step.h"
#include "print_module/printed_pages.h"
#include "samples/fixtures.h"
#include "sample_folder.h"
#include "vexbed_process.h"
#include "viewer_robot.h"
#include "win32/command_ids.h"
#include "win32/control_ids.h"
#include "win32/window_robot.h"
#include "windows/dialog_answerer.h"
#include "windows/print_spooler.h"
#include "windows/windows_fixtures.h"

namespace vexbed::driver {
namespace {

class Viewer : public testing::Test {
 protected:
  void SetUp() override {
    before_ = PreviewFiles();
    testbed_ = vexbed_.WaitForChildren(kTestBedCaption, 1).at(0);
    Click(testbed_, win32::ControlId("?BUTTON1:22"));  // Good.Pdf, six pages
    ASSERT_TRUE(WaitUntil([this] { return (viewer_ = ViewerOf(ThreadOf(testbed_))) != nullptr; }));
  }

  SampleFolder folder_;
  VexbedProcess vexbed_{folder_.Path()};
  HWND testbed_ = nullptr;
  HWND viewer_ = nullptr;
  int before_ = 0;  // left by programs that did not end on their own
};

TEST_F(Viewer, BlocksItsTestBedButNotAnother) {
  EXPECT_FALSE(IsWindowEnabled(testbed_));
  EXPECT_GE(PreviewFiles(), before_ + 2);
  vexbed_.Choose(win32::kCommandTestBed);
  const std::vector<HWND> testbeds = vexbed_.WaitForChildren(kTestBedCaption, 2);
  ASSERT_EQ(testbeds.size(), 2u);
  const HWND other = testbeds[0] == testbed_ ? testbeds[1] : testbeds[0];
  EXPECT_TRUE(IsWindowEnabled(other));
  EXPECT_EQ(Press(other, win32::ControlId("?BUTTON1")), (std::vector<SeenBox>{{"", "DLL returned: 12345"}}));
  PostMessageW(viewer_, WM_CLOSE, 0, 0);
  EXPECT_TRUE(WaitUntil([this] { return IsWindowEnabled(testbed_) != FALSE; }));
  EXPECT_EQ(vexbed_.CloseAndWait(), 0u);
}

TEST_F(Viewer, LeavesNoPreviewAfterTheCloseBox) {
  PostMessageW(viewer_, WM_CLOSE, 0, 0);
  EXPECT_TRUE(WaitUntil([this] { return !IsWindow(viewer_); }));
  EXPECT_EQ(PreviewFiles(), before_);
  EXPECT_EQ(vexbed_.CloseAndWait(), 0u);
}

TEST_F(Viewer, LeavesNoPreviewAfterItsCloseButton) {
  Click(viewer_, ToolId("?CLOSEVIEWER"));
  EXPECT_TRUE(WaitUntil([this] { return !IsWindow(viewer_); }));
  EXPECT_EQ(PreviewFiles(), before_);
  EXPECT_EQ(vexbed_.CloseAndWait(), 0u);
}

TEST_F(Viewer, LeavesNoPreviewWhenTheProgramEnds) {
  EXPECT_EQ(vexbed_.CloseAndWait(), 0u);
  EXPECT_EQ(PreviewFiles(), before_);
}

// A wheel message over the page area, as the mouse posts it.
void Wheel(HWND viewer, int delta, WPARAM keys = 0) {
  RECT area;
  GetWindowRect(viewer, &area);
  const POINT centre{(area.left + area.right) / 2, (area.top + area.bottom) / 2};
  PostMessageW(viewer, WM_MOUSEWHEEL, MAKEWPARAM(keys, static_cast<WORD>(static_cast<short>(delta))),
               MAKELPARAM(centre.x, centre.y));
}

TEST_F(Viewer, TheWheelTurnsOnePagePerStepInFitPage) {
  SetForegroundWindow(viewer_);
  ASSERT_TRUE(WaitUntil([this] { return EntryPage(viewer_) == L"1"; })) << "the first page is shown";
  Wheel(viewer_, -3 * WHEEL_DELTA);
  EXPECT_TRUE(WaitUntil([this] { return EntryPage(viewer_) == L"2"; })) << "three notches turn one page";
  Wheel(viewer_, -WHEEL_DELTA / 2);
  Wheel(viewer_, -WHEEL_DELTA / 2);
  EXPECT_TRUE(WaitUntil([this] { return EntryPage(viewer_) == L"3"; })) << "two half notches turn one page";
  Wheel(viewer_, WHEEL_DELTA, MK_SHIFT);
  Wheel(viewer_, WHEEL_DELTA, MK_CONTROL);
  Wheel(viewer_, WHEEL_DELTA);
  EXPECT_TRUE(WaitUntil([this] { return EntryPage(viewer_) == L"2"; }));
  EXPECT_EQ(EntryPage(viewer_), L"2") << "Shift and Ctrl are left to the window";
  PostMessageW(viewer_, WM_CLOSE, 0, 0);
  EXPECT_EQ(vexbed_.CloseAndWait(), 0u);
}

// The wheel's step events are handled one at a time: each notch is given
// time to be taken before the next comes.
constexpr DWORD kNotchPauseMs = 200;
// More single notches than scroll a zoomed page from its top to its bottom
// and on.
constexpr int kNotchesThroughAPage = core::kBottomScroll / core::kScrollPerNotch + 4;

void Notch(HWND viewer, int notches) {
  Wheel(viewer, notches * WHEEL_DELTA);
  Sleep(kNotchPauseMs);
}

void ZoomIn(HWND viewer) {
  Click(viewer, ToolId("?ZOOMPAGE"));
  ASSERT_TRUE(WaitUntil([viewer] { return (GetWindowLongPtrW(PageView(viewer), GWL_STYLE) & WS_VSCROLL) != 0; }))
      << "Zoom In shows scroll bars";
}

TEST_F(Viewer, ZoomedTheWheelRunsOnIntoTheNextPageAtItsTopAndBackAtTheBottom) {
  SetForegroundWindow(viewer_);
  ASSERT_TRUE(WaitUntil([this] { return EntryPage(viewer_) == L"1"; })) << "the first page is shown";
  ZoomIn(viewer_);
  int notches = 0;
  while (EntryPage(viewer_) == L"1" && notches < kNotchesThroughAPage) {
    Notch(viewer_, -1);
    ++notches;
  }
  EXPECT_TRUE(WaitUntil([this] { return EntryPage(viewer_) == L"2"; }))
      << "wheel down at the bottom runs on to the next page";
  EXPECT_GT(notches, 1) << "the first notches scroll the page";
  Notch(viewer_, 1);
  EXPECT_TRUE(WaitUntil([this] { return EntryPage(viewer_) == L"1"; }))
      << "the next page was shown at its top: wheel up turns back at once";
  Notch(viewer_, -1);
  EXPECT_TRUE(WaitUntil([this] { return EntryPage(viewer_) == L"2"; }))
      << "the previous page was shown at its bottom: wheel down turns on at once";
  Notch(viewer_, -1);
  EXPECT_EQ(EntryPage(viewer_), L"2") << "from the top a notch scrolls";
  PostMessageW(viewer_, WM_CLOSE, 0, 0);
  EXPECT_EQ(vexbed_.CloseAndWait(), 0u);
}

class OnePageViewer : public Viewer {
 protected:
  void SetUp() override {
    std::ofstream(folder_.Path() / "Good.Pdf", std::ios::binary) << nvtest::NumberedPdf(1);
    Viewer::SetUp();
  }
};

TEST_F(OnePageViewer, TheWheelDoesNotTurnInFitPageOrZoomed) {
  SetForegroundWindow(viewer_);
  ASSERT_TRUE(WaitUntil([this] { return EntryPage(viewer_) == L"1"; })) << "the page is shown";
  Notch(viewer_, -1);
  Notch(viewer_, 1);
  EXPECT_EQ(EntryPage(viewer_), L"1") << "Fit Page";
  ZoomIn(viewer_);
  for (int notch = 0; notch < kNotchesThroughAPage; ++notch) Notch(viewer_, -1);
  for (int notch = 0; notch < kNotchesThroughAPage; ++notch) Notch(viewer_, 1);
  EXPECT_EQ(EntryPage(viewer_), L"1") << "Zoom In";
  EXPECT_TRUE(IsWindow(viewer_));
  PostMessageW(viewer_, WM_CLOSE, 0, 0);
  EXPECT_EQ(vexbed_.CloseAndWait(), 0u);
}

// A find through a long document without a match, stopped while its walk
// runs: Escape gives the viewer back at once, with the page keys working
// and the page unchanged; the close box closes it, previews and all.
constexpr int kLongPdfPages = 1200;
constexpr DWORD kStopWithinMs = 5000;
constexpr wchar_t kNoMatch[] = L"orbit";

enum class FindStop { kEscape, kCloseBox };

class LongFind : public testing::TestWithParam<FindStop> {
 protected:
  void SetUp() override {
    before_ = PreviewFiles();
    std::ofstream(folder_.Path() / "Good.Pdf", std::ios::binary) << nvtest::NumberedPdf(kLongPdfPages);
    vexbed_ = std::make_unique<VexbedProcess>(folder_.Path());
    testbed_ = vexbed_->WaitForChildren(kTestBedCaption, 1).at(0);
    Click(testbed_, win32::ControlId("?BUTTON1:22"));
    ASSERT_TRUE(WaitUntil([this] { return (viewer_ = ViewerOf(ThreadOf(testbed_))) != nullptr; }));
    ASSERT_TRUE(WaitUntil([this] { return EntryPage(viewer_) == L"1"; })) << "the first page is shown";
  }

  SampleFolder folder_;
  std::unique_ptr<VexbedProcess> vexbed_;
  HWND testbed_ = nullptr;
  HWND viewer_ = nullptr;
  int before_ = 0;
};

TEST_P(LongFind, StopsAtOnce) {
  SendMessageW(GetDlgItem(viewer_, ToolId("?FINDTEXTC")), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(kNoMatch));
  Click(viewer_, ToolId("?FINDPAGE"));
  if (GetParam() == FindStop::kEscape) {
    PostMessageW(viewer_, WM_KEYDOWN, VK_ESCAPE, 0);
    Click(viewer_, ToolId("?NEXTPAGE"));
    EXPECT_TRUE(WaitUntil([this] { return EntryPage(viewer_) == L"2"; }, kStopWithinMs))
        << "the page keys work again once the find has stopped";
    PostMessageW(viewer_, WM_CLOSE, 0, 0);
  } else {
    PostMessageW(viewer_, WM_CLOSE, 0, 0);
  }
  EXPECT_TRUE(WaitUntil([this] { return !IsWindow(viewer_); }, kStopWithinMs));
  EXPECT_TRUE(WaitUntil([this] { return IsWindowEnabled(testbed_) != FALSE; }, kStopWithinMs));
  EXPECT_EQ(PreviewFiles(), before_);
  EXPECT_EQ(vexbed_->CloseAndWait(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Ways, LongFind, testing::Values(FindStop::kEscape, FindStop::kCloseBox),
                         [](const testing::TestParamInfo<FindStop>& row) {
                           return row.param == FindStop::kEscape ? "Escape" : "CloseBox";
                         });

// Printing from the viewer onto the CUPS queue, the print dialog answered
// from here: it is owned by the viewer, keeps it disabled while open, and
// leaves it working after; the chosen pages of numbered test pages land in
// the PDF cups-pdf writes for the job, which is named after the file.
class ViewerPrint : public Viewer {
 protected:
  void SetUp() override {
    ASSERT_TRUE(nvwin::QueueKnown()) << "Wine does not list the CUPS queue";
    ASSERT_TRUE(SetDefaultPrinterW(nvwin::QueueName().c_str()));
    std::ofstream(folder_.Path() / "Good.Pdf", std::ios::binary) << nvprinttest::BarredPdf(4);
    nvwin::DiscardLanded(kJobName);
    Viewer::SetUp();
  }

  // Presses the print tool and answers the dialog as `answer` says.
  nvwin::SeenDialog AnswerPrint(nvwin::DialogAnswer answer) {
    Click(viewer_, ToolId("?PRINTPDF"));
    HWND dialog = nullptr;
    EXPECT_TRUE(WaitUntil([&] { return (dialog = win32::ThreadWindow(ThreadOf(viewer_), L"#32770")) != nullptr; }))
        << "the print dialog opens";
    answer.while_open = [this] { viewer_enabled_while_open_ = IsWindowEnabled(viewer_) != FALSE; };
    const std::optional<nvwin::SeenDialog> seen = nvwin::AnswerPrintDialog(dialog, answer);
    EXPECT_TRUE(seen.has_value()) << "a print dialog, with its range fields";
    EXPECT_TRUE(WaitUntil([this] { return IsWindowEnabled(viewer_) != FALSE; })) << "the viewer works again";
    EXPECT_EQ(win32::OpenBox(ThreadOf(viewer_)), nullptr) << "no failure is shown";
    return seen.value_or(nvwin::SeenDialog{});
  }

  static constexpr char kJobName[] = "Good.Pdf";
  bool viewer_enabled_while_open_ = true;
};

TEST_F(ViewerPrint, ARangeLandsOnTheQueue) {
  ASSERT_TRUE(WaitUntil([this] { return EntryPage(viewer_) == L"1"; })) << "the first page is shown";
  const nvwin::SeenDialog seen = AnswerPrint({.from = 2, .to = 3});
  EXPECT_EQ(seen.owner, viewer_);
  EXPECT_TRUE(seen.pages_enabled);
  EXPECT_FALSE(seen.selection_enabled);
  EXPECT_FALSE(seen.print_to_file_enabled);
  EXPECT_FALSE(viewer_enabled_while_open_);
  const std::optional<std::string> landed = nvwin::LandedPdf(kJobName);
  ASSERT_TRUE(landed.has_value()) << "nothing landed for the job " << kJobName;
  // Wine's dialog keeps the From and To it was given but never reports
  // PD_PAGENUMS back, so there the choice reads as all pages.
  const std::vector<int> chosen =
      nvwin::RunningUnderWine() ? std::vector<int>{1, 2, 3, 4} : std::vector<int>{2, 3};
  EXPECT_EQ(nvprinttest::PageNumbers(nvprinttest::ReadPrintedPages(*landed)), chosen);
  EXPECT_EQ(EntryPage(viewer_), L"1") << "the viewer stays on its page";
  PostMessageW(viewer_, WM_CLOSE, 0, 0);
  EXPECT_EQ(vexbed_.CloseAndWait(), 0u);
}

TEST_F(ViewerPrint, ACancelledDialogShowsNothingAndTheWheelTurnsAgain) {
  SetForegroundWindow(viewer_);
  ASSERT_TRUE(WaitUntil([this] { return EntryPage(viewer_) == L"1"; })) << "the first page is shown";
  AnswerPrint({.print = false});
  EXPECT_FALSE(viewer_enabled_while_open_);
  Wheel(viewer_, -3 * WHEEL_DELTA);
  EXPECT_TRUE(WaitUntil([this] { return EntryPage(viewer_) == L"2"; })) << "the wheel is collected again";
  PostMessageW(viewer_, WM_CLOSE, 0, 0);
  EXPECT_EQ(vexbed_.CloseAndWait(), 0u);
}

}  // namespace
}  // namespace vexbed::driver
