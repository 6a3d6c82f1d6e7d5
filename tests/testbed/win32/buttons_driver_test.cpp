// Every TestBed button pressed in Vexbed.exe on the sample set, with
// samples missing and damaged: the messages' captions and texts as the
// boxes show them. The rows of the buttons that run an action are the
// core's own table, the one the core's and the Qt program's tests run;
// the rows here add what only a front end does (the page spin's button and
// the PDF Viewer tab). One Vexbed.exe serves every row: each gets the
// sample set afresh in its folder and a TestBed window of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "core/message.h"
#include "sample_folder.h"
#include "testbed/core/button_expectations.h"
#include "vexbed_process.h"
#include "win32/command_ids.h"
#include "win32/control_ids.h"
#include "win32/window_robot.h"

namespace vexbed::driver {
namespace {

using core::test::PrepareFolder;

class TestBedRun : public testing::Test {
 public:
  static void SetUpTestSuite() {
    folder_ = new SampleFolder;
    vexbed_ = new VexbedProcess(folder_->Path());
    for (HWND first : vexbed_->WaitForChildren(kTestBedCaption, 1)) Close(first);
  }

  static void TearDownTestSuite() {
    EXPECT_EQ(vexbed_->CloseAndWait(), 0u);
    delete vexbed_;
    delete folder_;
  }

 protected:
  // The messages of the last of `presses` presses of `button` in a new
  // TestBed window, the folder brought into its state first.
  static std::vector<SeenBox> PressInNewTestBed(const PrepareFolder& prepare, const char* button, int presses) {
    folder_->Reset();
    prepare(folder_->Utf8());
    vexbed_->Choose(win32::kCommandTestBed);
    const std::vector<HWND> testbeds = vexbed_->WaitForChildren(kTestBedCaption, 1);
    EXPECT_EQ(testbeds.size(), 1u) << "the TestBed of the row before did not close";
    if (testbeds.empty()) return {};
    const int id = win32::ControlId(button);
    EXPECT_NE(id, 0) << button;
    std::vector<SeenBox> seen;
    for (int press = 0; press < presses; ++press) seen = Press(testbeds[0], id);
    EXPECT_TRUE(IsWindowEnabled(testbeds[0]));
    Close(testbeds[0]);
    return seen;
  }

  static std::vector<SeenBox> Boxes(const core::Messages& messages) {
    std::vector<SeenBox> boxes;
    for (const core::Message& message : messages) boxes.push_back({message.caption, core::DisplayText(message.text)});
    return boxes;
  }

  static std::string Current() { return folder_->ShortForm(); }

 private:
  static void Close(HWND testbed) {
    PostMessageW(testbed, WM_CLOSE, 0, 0);
    EXPECT_TRUE(WaitUntil([testbed] { return !IsWindow(testbed); }));
  }

  static SampleFolder* folder_;
  static VexbedProcess* vexbed_;
};

SampleFolder* TestBedRun::folder_ = nullptr;
VexbedProcess* TestBedRun::vexbed_ = nullptr;

// The core's table is read once the tests run, not while they are
// registered: its rows are built from statics of their own.
TEST_F(TestBedRun, EveryActionButtonShowsTheCoreExpectedMessages) {
  for (const core::test::ButtonExpectation& row : core::test::ButtonExpectations()) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(PressInNewTestBed(row.prepare, row.button, row.presses),
              Boxes(core::test::ExpectedMessages(row, Current())));
  }
}

struct FrontEndRow {
  const char* name;
  const char* button;
  PrepareFolder prepare;
  int presses;
  std::vector<SeenBox> expected;  // "{cur}" stands for the folder
};

const PrepareFolder kAsMade = [](const std::string&) {};

PrepareFolder Damaged(const char* name) {
  return [name](const std::string& folder) {
    std::ofstream(folder + "/" + name, std::ios::binary | std::ios::trunc) << "%PDF-1.4\nnot a document\n";
  };
}

PrepareFolder Without(const char* name) {
  return [name](const std::string& folder) { std::filesystem::remove_all(std::filesystem::u8path(folder + "/" + name)); };
}

class FrontEndRows : public TestBedRun, public testing::WithParamInterface<FrontEndRow> {};

TEST_P(FrontEndRows, ShowTheirMessages) {
  const FrontEndRow& row = GetParam();
  std::vector<SeenBox> expected = row.expected;
  for (SeenBox& box : expected) {
    for (std::size_t at; (at = box.text.find("{cur}")) != std::string::npos;) box.text.replace(at, 5, Current());
  }
  EXPECT_EQ(PressInNewTestBed(row.prepare, row.button, row.presses), expected);
}

const char kAskForBatch[] =
    "First, open the Batch Image -> PDF tab and run Combine folder of .JPG images to a single .PDF. "
    "Then return here to view the combined PDF.";

INSTANTIATE_TEST_SUITE_P(
    Buttons, FrontEndRows,
    testing::Values(
        FrontEndRow{"page_count_damaged", "?BUTTON1:2", Damaged("Good.Pdf"), 1,
                    {{"PDFium Page Count Test", "Good.Pdf contains -2 pages."}}},
        FrontEndRow{"split_damaged", "?BUTTON1:18", Damaged("Good.Pdf"), 1, {{"Split PDF", "NV_SplitPDF returned -2"}}},
        FrontEndRow{"selected_page_0", "?BUTTON2", kAsMade, 1,
                    {{"", "Error generating the .Jpg from the selected PDF page"}}},
        FrontEndRow{"selected_page_missing_good", "?BUTTON2", Without("Good.Pdf"), 1, {}},
        FrontEndRow{"view_combined_before_batch", "?BUTTON1:10", kAsMade, 1, {{"Error", kAskForBatch}}},
        FrontEndRow{"view_no_print_before_batch", "?BUTTON1:11", kAsMade, 1, {{"Error", kAskForBatch}}},
        FrontEndRow{"view_good_missing", "?BUTTON1:22", Without("Good.Pdf"), 1, {}},
        FrontEndRow{"view_textsearch_missing", "?BUTTON1:13", Without("Textsearch.Pdf"), 1, {}},
        FrontEndRow{"view_bookmarks_missing", "?BUTTON1:21", Without("Bookmarks.pdf"), 1, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vexbed::driver
