// Every TestBed button pressed in Vexbed.exe on the sample set, with a
// sample missing and with a damaged one: the messages' captions and texts
// as the boxes show them, one row per case, the same texts the Qt program's
// tests expect. "{cur}" stands for the folder as the window shows it.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "core/message.h"
#include "message_boxes.h"
#include "sample_folder.h"
#include "vexbed_process.h"
#include "win32/control_ids.h"

namespace vexbed::driver {
namespace {

using Prepare = std::function<void(const SampleFolder&)>;

const Prepare kAsMade = [](const SampleFolder&) {};

Prepare Without(const char* name) {
  return [name](const SampleFolder& folder) { folder.Remove(name); };
}

Prepare Damaged(const char* name) {
  return [name](const SampleFolder& folder) {
    std::ofstream(folder.Path() / name, std::ios::binary | std::ios::trunc) << "%PDF-1.4\nnot a document\n";
  };
}

struct ButtonRow {
  const char* name;
  const char* button;
  Prepare prepare;
  int presses;
  std::vector<SeenBox> expected;  // of the last press
};

std::string Expand(std::string text, const std::string& current) {
  for (std::size_t at; (at = text.find("{cur}")) != std::string::npos;) text.replace(at, 5, current);
  return text;
}

std::string Shown(const std::string& text) { return core::DisplayText(text); }

class Buttons : public testing::TestWithParam<ButtonRow> {};

TEST_P(Buttons, ShowTheirMessages) {
  const ButtonRow& row = GetParam();
  const SampleFolder folder;
  row.prepare(folder);
  VexbedProcess vexbed(folder.Path());
  const std::vector<HWND> testbeds = vexbed.WaitForChildren(kTestBedCaption, 1);
  ASSERT_EQ(testbeds.size(), 1u);
  const int id = win32::ControlId(row.button);
  ASSERT_NE(id, 0) << row.button;
  std::vector<SeenBox> seen;
  for (int press = 0; press < row.presses; ++press) seen = Press(testbeds[0], id);
  std::vector<SeenBox> expected;
  for (const SeenBox& box : row.expected) {
    expected.push_back({box.caption, Shown(Expand(box.text, folder.ShortForm()))});
  }
  EXPECT_EQ(seen, expected);
  EXPECT_TRUE(IsWindowEnabled(testbeds[0]));
  EXPECT_EQ(vexbed.CloseAndWait(), 0u);
}

const std::string kMetadata =
    "Title = Nolvane sample document|Author = Nolvane test bed|Subject = Pages, text and metadata for every "
    "button|Keywords = nolvane, sample, pdf|Creator = vexbed --make-samples|Producer = Nolvane sample "
    "maker|CreationDate = D:20261110090000Z|ModDate = D:20261110093000Z";

std::string EveryField(const std::string& value) {
  std::string lines;
  for (const char* field : {"Title", "Author", "Subject", "Keywords", "Creator", "Producer", "CreationDate", "ModDate"}) {
    lines += (lines.empty() ? "" : "|") + std::string(field) + " = " + value;
  }
  return lines;
}

const std::string kBookmarks =
    "Bookmarks found: 6\r\nIntroduction (page 1)\r\nChapter 1 (page 2)\r\n  Section 1.1 (page 2)\r\n"
    "  Section 1.2 (page 3)\r\n    Details (page 3)\r\nChapter 2 (page 4)";

INSTANTIATE_TEST_SUITE_P(
    OnTheSampleSet, Buttons,
    testing::Values(
        ButtonRow{"connection", "?BUTTON1", kAsMade, 1, {{"", "DLL returned: 12345"}}},
        ButtonRow{"page_count", "?BUTTON1:2", kAsMade, 1, {{"PDFium Page Count Test", "Good.Pdf contains 6 pages."}}},
        ButtonRow{"page_count_missing", "?BUTTON1:2", Without("Good.Pdf"), 1,
                  {{"PDFium Page Count Test", "Good.Pdf contains -2 pages."}}},
        ButtonRow{"page_count_damaged", "?BUTTON1:2", Damaged("Good.Pdf"), 1,
                  {{"PDFium Page Count Test", "Good.Pdf contains -2 pages."}}},
        ButtonRow{"bad_pdf", "?BUTTON1:5", kAsMade, 1, {{"", "NV_CheckPDF returned 1"}, {"", "Bad PDF"}}},
        ButtonRow{"metadata", "?BUTTON1:15", kAsMade, 1, {{"PDF Metadata", kMetadata}}},
        ButtonRow{"metadata_missing", "?BUTTON1:15", Without("Good.Pdf"), 1,
                  {{"PDF Metadata", EveryField("(DLL returned -2)")}}},
        ButtonRow{"search_page", "?BUTTON1:12", kAsMade, 1, {{"", "NV_SearchPDFPage returned 2"}}},
        ButtonRow{"search_page_missing", "?BUTTON1:12", Without("Textsearch.Pdf"), 1,
                  {{"", "NV_SearchPDFPage returned -2"}}},
        ButtonRow{"find", "?BUTTON1:17", kAsMade, 1, {{"Find PDF Text", "Page 3 has 1 match(es)."}}},
        ButtonRow{"find_missing", "?BUTTON1:17", Without("Textsearch.Pdf"), 1,
                  {{"Find PDF Text", "NV_FindPDFText returned -2"}}},
        ButtonRow{"page1_jpg", "?BUTTON1:3", kAsMade, 1, {{"", "Created {cur}/Good_Page1.Jpg"}}},
        ButtonRow{"page1_jpg_missing", "?BUTTON1:3", Without("Good.Pdf"), 1, {}},
        ButtonRow{"page3_pdf_twice", "?BUTTON1:4", kAsMade, 2, {{"", "NV_SavePDFPages returned -6"}}},
        ButtonRow{"selected_page_0", "?BUTTON2", kAsMade, 1,
                  {{"", "Error generating the .Jpg from the selected PDF page"}}},
        ButtonRow{"pages_1_3_5", "?BUTTON1:14", kAsMade, 1, {{"Extract PDF Pages", "Created {cur}/Good_SelectedPages.pdf"}}},
        ButtonRow{"pages_1_3_5_twice", "?BUTTON1:14", kAsMade, 2,
                  {{"Extract PDF Pages", "Output already exists. Rename it before running again."}}},
        ButtonRow{"split", "?BUTTON1:18", kAsMade, 1, {{"Split PDF", "Created 6 one-page PDFs in {cur}/Good_Split"}}},
        ButtonRow{"split_damaged", "?BUTTON1:18", Damaged("Good.Pdf"), 1, {{"Split PDF", "NV_SplitPDF returned -2"}}},
        ButtonRow{"bookmarks", "?BUTTON1:20", kAsMade, 1, {{"Extract PDF Bookmarks", kBookmarks}}},
        ButtonRow{"bookmarks_missing", "?BUTTON1:20", Without("Bookmarks.pdf"), 1,
                  {{"Extract PDF Bookmarks", "NV_GetPDFBookmarks returned -2"}}},
        ButtonRow{"page_text_missing", "?BUTTON1:19", Without("Textsearch.Pdf"), 1,
                  {{"Extract PDF Text", "NV_GetPDFPageText returned -2"}}},
        ButtonRow{"merge", "?BUTTON1:16", kAsMade, 1, {{"Merge PDFs", "Created {cur}/Merged_From_Folder.pdf"}}},
        ButtonRow{"merge_missing", "?BUTTON1:16", Without("Mergepdf"), 1,
                  {{"Merge PDFs", "No PDFs found in {cur}/Mergepdf"}}},
        ButtonRow{"bmp", "?BUTTON1:7", kAsMade, 1, {{"", "Created {cur}/BMPCombined.Pdf with 2 pages."}}},
        ButtonRow{"jpg", "?BUTTON1:6", kAsMade, 1, {{"", "Created {cur}/JPGCombined.Pdf with 3 pages."}}},
        ButtonRow{"png", "?BUTTON1:8", kAsMade, 1, {{"", "Created {cur}/PNGCombined.Pdf with 2 pages."}}},
        ButtonRow{"tiff", "?BUTTON1:9", kAsMade, 1, {{"", "Created {cur}/TIFFCombined.Pdf with 4 pages."}}},
        ButtonRow{"bmp_missing", "?BUTTON1:7", Without("Bmp"), 1, {{"", "No matching images in {cur}/Bmp"}}},
        ButtonRow{"view_before_batch", "?BUTTON1:10", kAsMade, 1,
                  {{"Error",
                    "First, open the Batch Image -> PDF tab and run Combine folder of .JPG images to a single "
                    ".PDF. Then return here to view the combined PDF."}}},
        ButtonRow{"view_good_missing", "?BUTTON1:22", Without("Good.Pdf"), 1, {}}),
    [](const testing::TestParamInfo<ButtonRow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vexbed::driver
