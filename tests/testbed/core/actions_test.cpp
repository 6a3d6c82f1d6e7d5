// The TestBed's buttons as the core runs them, on the sample set's PDFs:
// each row brings a fresh folder into a state, runs the button of the
// core's table by its label and compares the messages character for
// character ("{cur}" stands for the folder). The picture samples and the
// windows around the buttons are the front ends' tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/extraction_actions.h"
#include "core/testbed_controls.h"
#include "core_fixture.h"
#include "samples/fixtures.h"
#include "samples/pdf_builder.h"
#include "samples/testbed_pdfs.h"

namespace vexbed::core {
namespace {

using test::ScratchFolder;

using Prepare = std::function<void(const ScratchFolder&)>;
const Prepare kAsMade = [](const ScratchFolder&) {};
Prepare Without(const std::string& name) {
  return [name](const ScratchFolder& folder) { std::filesystem::remove_all(nvtest::Utf8Path(folder.File(name))); };
}

Messages Press(const std::string& label, const SamplePaths& paths) {
  for (const ActionButton& button : ActionButtons()) {
    if (label == button.label) return button.action(paths.Found());
  }
  ADD_FAILURE() << "no button " << label;
  return {};
}

std::string Expand(std::string text, const std::string& current) {
  for (std::size_t at = text.find("{cur}"); at != std::string::npos; at = text.find("{cur}")) {
    text.replace(at, 5, current);
  }
  return text;
}

struct ButtonRow {
  const char* name;
  const char* button;
  Prepare prepare;
  int presses;
  const char* caption;
  std::vector<std::string> texts;
};

TEST(TestBedActions, EachButtonSaysWhatTheDesignSays) {
  const ButtonRow rows[] = {
      {"connection", "?BUTTON1", kAsMade, 1, "", {"DLL returned: 12345"}},
      {"page count", "?BUTTON1:2", kAsMade, 1, "PDFium Page Count Test", {"Good.Pdf contains 6 pages."}},
      {"page count, no Good.Pdf", "?BUTTON1:2", Without("Good.Pdf"), 1, "PDFium Page Count Test",
       {"Good.Pdf contains -2 pages."}},
      {"bad pdf", "?BUTTON1:5", kAsMade, 1, "", {"NV_CheckPDF returned 1", "Bad PDF"}},
      {"search page", "?BUTTON1:12", kAsMade, 1, "", {"NV_SearchPDFPage returned 2"}},
      {"search page, no Textsearch.Pdf", "?BUTTON1:12", Without("Textsearch.Pdf"), 1, "",
       {"NV_SearchPDFPage returned -2"}},
      {"find", "?BUTTON1:17", kAsMade, 1, "Find PDF Text", {"Page 3 has 1 match(es)."}},
      {"find, no Textsearch.Pdf", "?BUTTON1:17", Without("Textsearch.Pdf"), 1, "Find PDF Text",
       {"NV_FindPDFText returned -2"}},
      {"page 1 to jpg", "?BUTTON1:3", kAsMade, 1, "", {"Created {cur}/Good_Page1.Jpg"}},
      {"page 1 to jpg, no Good.Pdf says nothing", "?BUTTON1:3", Without("Good.Pdf"), 1, "", {}},
      {"page 3 to pdf", "?BUTTON1:4", kAsMade, 1, "", {"Created {cur}/Textsearch_Page3.pdf"}},
      {"selected pages", "?BUTTON1:14", kAsMade, 1, "Extract PDF Pages", {"Created {cur}/Good_SelectedPages.pdf"}},
      {"selected pages twice", "?BUTTON1:14", kAsMade, 2, "Extract PDF Pages",
       {"Output already exists. Rename it before running again."}},
      {"split", "?BUTTON1:18", kAsMade, 1, "Split PDF", {"Created 6 one-page PDFs in {cur}/Good_Split"}},
      {"split twice", "?BUTTON1:18", kAsMade, 2, "Split PDF",
       {"The output folder already exists. Choose a new folder name."}},
      {"bookmarks", "?BUTTON1:20", kAsMade, 1, "Extract PDF Bookmarks",
       {"Bookmarks found: 6\r\nIntroduction (page 1)\r\nChapter 1 (page 2)\r\n  Section 1.1 (page 2)\r\n"
        "  Section 1.2 (page 3)\r\n    Details (page 3)\r\nChapter 2 (page 4)"}},
      {"bookmarks, no Bookmarks.pdf", "?BUTTON1:20", Without("Bookmarks.pdf"), 1, "Extract PDF Bookmarks",
       {"NV_GetPDFBookmarks returned -2"}},
      {"merge", "?BUTTON1:16", kAsMade, 1, "Merge PDFs", {"Created {cur}/Merged_From_Folder.pdf"}},
      {"merge twice", "?BUTTON1:16", kAsMade, 2, "Merge PDFs", {"Output already exists. Rename it before running again."}},
      {"merge folder missing", "?BUTTON1:16", Without("Mergepdf"), 1, "Merge PDFs", {"No PDFs found in {cur}/Mergepdf"}},
      {"merge input not a pdf", "?BUTTON1:16",
       [](const ScratchFolder& f) { f.Write("Mergepdf/Part2.pdf", nvtest::GarbageBytes(2000)); }, 1, "Merge PDFs",
       {"Could not merge Part2.pdf. DLL returned -2"}},
      {"bmp folder missing", "?BUTTON1:7", kAsMade, 1, "", {"No matching images in {cur}/Bmp"}},
      {"tif is not tiff", "?BUTTON1:9", [](const ScratchFolder& f) { f.Write("Tiff/one.tif", "x"); }, 1, "",
       {"No matching images in {cur}/Tiff"}},
      {"corrupt image stops the batch", "?BUTTON1:6",
       [](const ScratchFolder& f) { f.Write("Jpgs/b.jpg", nvtest::GarbageBytes(2000)); }, 1, "",
       {"Could not add b.jpg. DLL returned -3"}},
  };
  for (const ButtonRow& row : rows) {
    SCOPED_TRACE(row.name);
    ScratchFolder folder;
    nvtest::WriteTestBedPdfs(folder.Path());
    row.prepare(folder);
    const SamplePaths paths = SamplePaths::In(folder.Path());
    Messages messages;
    for (int i = 0; i < row.presses; ++i) messages = Press(row.button, paths);
    Messages expected;
    for (const std::string& text : row.texts) expected.push_back({row.caption, Expand(text, folder.Path())});
    EXPECT_EQ(messages, expected);
  }
}

TEST(TestBedActions, TheSelectedPageGoesToItsOwnJpeg) {
  ScratchFolder folder;
  nvtest::WriteTestBedPdfs(folder.Path());
  const SamplePaths paths = SamplePaths::In(folder.Path());
  EXPECT_EQ(ExtractSelectedPageToJpg(paths, 2),
            (Messages{{"", "Jpg image successfully output from the PDF page"}}));
  EXPECT_TRUE(std::filesystem::exists(nvtest::Utf8Path(folder.File("Good_Page2.jpg"))));
  EXPECT_EQ(ExtractSelectedPageToJpg(paths, 0),
            (Messages{{"", "Error generating the .Jpg from the selected PDF page"}}));
}

TEST(TestBedActions, ThePageTextIsThePagesOwn) {
  ScratchFolder folder;
  nvtest::WriteTestBedPdfs(folder.Path());
  const Messages messages = Press("?BUTTON1:19", SamplePaths::In(folder.Path()));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].caption, "Extracted PDF Text");
  EXPECT_NE(messages[0].text.find("Page two holds the text to extract."), std::string::npos) << messages[0].text;
}

TEST(TestBedActions, EveryButtonOfTheTablesIsOnItsTab) {
  std::vector<std::string> labels;
  for (auto tab : {BatchTabControls(), DataExtractionTabControls(), ViewerTabControls(), RetrieveTabControls()}) {
    for (const PlacedControl& control : tab) labels.emplace_back(control.label);
  }
  const auto placed = [&labels](const char* label) {
    return std::find(labels.begin(), labels.end(), label) != labels.end();
  };
  for (const ActionButton& button : ActionButtons()) EXPECT_TRUE(placed(button.label)) << button.label;
  for (const PathDisplay& display : PathDisplays()) EXPECT_TRUE(placed(display.label)) << display.label;
  EXPECT_TRUE(placed(kSelectedPageButton));
  EXPECT_EQ(ActionButtons().size(), 17u);
}

}  // namespace
}  // namespace vexbed::core
