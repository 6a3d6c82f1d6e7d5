// The TestBed's buttons as the core runs them, on the sample set's PDFs,
// row by row as button_expectations.h says, each run through the core's
// button table by its label. The picture samples and the windows around the
// buttons are the front ends' tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/extraction_actions.h"
#include "core/testbed_controls.h"
#include "button_expectations.h"
#include "core_fixture.h"
#include "samples/fixtures.h"
#include "samples/pdf_builder.h"
#include "samples/testbed_pdfs.h"

namespace vexbed::core {
namespace {

using test::ScratchFolder;

// Runs the action of the first button with exactly this label, asking for paths.Found() anew at
// each press.
Messages Press(const std::string& label, const SamplePaths& paths) {
  for (const ActionButton& button : ActionButtons()) {
    if (label == button.label) return button.action(paths.Found());
  }
  // The failure has to be recorded here: some rows expect no messages at all, and for those an
  // unknown label's empty result would otherwise pass.
  ADD_FAILURE() << "no button " << label;
  return {};
}

TEST(TestBedActions, EachButtonSaysWhatTheDesignSays) {
  for (const test::ButtonExpectation& row : test::ButtonExpectations()) {
    SCOPED_TRACE(row.name);
    // Each row gets its own folder, so output files of one row cannot make another report that its
    // output already exists.
    ScratchFolder folder;
    nvtest::WriteTestBedPdfs(folder.Path());
    // The preparation comes after the sample PDFs are written, because it removes, renames or
    // replaces some of them.
    row.prepare(folder.Path());
    const SamplePaths paths = SamplePaths::In(folder.Path());
    Messages messages;
    // Each press overwrites the result, so a row with two presses is judged by its second one
    // alone.
    for (int i = 0; i < row.presses; ++i) messages = Press(row.button, paths);
    EXPECT_EQ(messages, test::ExpectedMessages(row, folder.Path()));
  }
}

TEST(TestBedActions, TheSelectedPageGoesToItsOwnJpeg) {
  ScratchFolder folder;
  nvtest::WriteTestBedPdfs(folder.Path());
  const SamplePaths paths = SamplePaths::In(folder.Path());
  // Page 2 must show up in the output name, which tells it apart from the button that writes page
  // 1.
  EXPECT_EQ(ExtractSelectedPageToJpg(paths, 2),
            (Messages{{"", "Jpg image successfully output from the PDF page"}}));
  EXPECT_TRUE(std::filesystem::exists(nvtest::Utf8Path(folder.File("Good_Page2.jpg"))));
  // Pages count from 1, so 0 is the nearest number outside the range and must give the error text.
  EXPECT_EQ(ExtractSelectedPageToJpg(paths, 0),
            (Messages{{"", "Error generating the .Jpg from the selected PDF page"}}));
}

TEST(TestBedActions, ThePageTextIsThePagesOwn) {
  ScratchFolder folder;
  nvtest::WriteTestBedPdfs(folder.Path());
  const Messages messages = Press("?BUTTON1:19", SamplePaths::In(folder.Path()));
  // A fatal check, since the lines below read messages[0].
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].caption, "Extracted PDF Text");
  // Only a part of the text is looked for, so line ends or other words around it do not matter;
  // the whole text is printed on failure.
  EXPECT_NE(messages[0].text.find("Page two holds the text to extract."), std::string::npos) << messages[0].text;
}

TEST(TestBedActions, EveryButtonOfTheTablesIsOnItsTab) {
  std::vector<std::string> labels;
  for (auto tab : {BatchTabControls(), DataExtractionTabControls(), ViewerTabControls(), RetrieveTabControls()}) {
    // Labels are stored as strings so that the search below compares characters and not pointers.
    for (const PlacedControl& control : tab) labels.emplace_back(control.label);
  }
  const auto placed = [&labels](const char* label) {
    return std::find(labels.begin(), labels.end(), label) != labels.end();
  };
  for (const ActionButton& button : ActionButtons()) EXPECT_TRUE(placed(button.label)) << button.label;
  for (const PathDisplay& display : PathDisplays()) EXPECT_TRUE(placed(display.label)) << display.label;
  EXPECT_TRUE(placed(kSelectedPageButton));
  // The loop above checks only the buttons that are in the table, so a dropped entry would go
  // unnoticed without this count.
  EXPECT_EQ(ActionButtons().size(), 17u);
}

}  // namespace
}  // namespace vexbed::core
