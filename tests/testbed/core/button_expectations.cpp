/*
 * Builds the table of button cases and turns a case into the messages a test should see. The
 * helpers return closures that change nothing until a test calls them with its folder, so one
 * table can serve many folders. Rows() puts the cases together, ButtonExpectations() keeps them
 * for the life of the process, and ExpectedMessages() fills in the folder that a row's texts leave
 * open. The sample PDFs have to be written before a row's preparation runs, since some
 * preparations rename or read them, and the presses come last.
 */
#include "button_expectations.h"

#include <filesystem>

#include "samples/fixtures.h"
#include "samples/pdf_builder.h"
#include "samples/temp_folder.h"
#include "samples/testbed_pdfs.h"

namespace vexbed::core::test {

namespace {

// Leaves the folder as the sample set made it.
const PrepareFolder kAsMade = [](const std::string&) {};

// Removes a file or a whole folder with its contents, so it serves both Good.Pdf and Mergepdf. A
// name that does not exist is no error.
void Remove(const std::string& folder, const std::string& name) {
  std::filesystem::remove_all(nvtest::Utf8Path(folder + '/' + name));
}

// The name is copied into the closure, which outlives the call.
PrepareFolder Without(const std::string& name) {
  return [name](const std::string& folder) { Remove(folder, name); };
}

// `name` (inside a picture folder) holds only `bytes`.
PrepareFolder OnlyFile(const std::string& subfolder, const std::string& name, const std::string& bytes) {
  // The picture folder may or may not be there beforehand: clearing it and creating it again gives
  // the same single file in both cases.
  return [subfolder, name, bytes](const std::string& folder) {
    Remove(folder, subfolder);
    std::filesystem::create_directories(nvtest::Utf8Path(folder + '/' + subfolder));
    nvtest::WriteFile(folder + '/' + subfolder + '/' + name, bytes);
  };
}

// Throws when `from` is missing, so the samples must already be in place.
void Rename(const std::string& folder, const char* from, const char* to) {
  std::filesystem::rename(nvtest::Utf8Path(folder + '/' + from), nvtest::Utf8Path(folder + '/' + to));
}

// `name` holds a PDF made by `builder`.
PrepareFolder WithPdf(const char* name, std::function<void(nvtest::PdfBuilder&)> build) {
  // The PDF is built afresh at each preparation and takes the place of a sample of the same name.
  return [name, build](const std::string& folder) {
    nvtest::PdfBuilder builder;
    build(builder);
    nvtest::WriteFile(folder + '/' + name, builder.Bytes());
  };
}

// Good.Pdf with one empty page and only the info fields given.
PrepareFolder GoodPdfWithInfo(std::vector<nvtest::InfoEntry> info) {
  // The page has no content because the metadata rows look only at the info fields; fields not
  // listed are absent and should read as "(not set)".
  return WithPdf("Good.Pdf", [info](nvtest::PdfBuilder& builder) {
    builder.AddPage({});
    builder.SetInfo(info);
  });
}

nvtest::InfoEntry Info(const char* key, const std::string& value) {
  return {.key = key, .value = nvtest::PdfString::Literal(value)};
}

// Textsearch.Pdf whose second page holds `text` (none when empty).
PrepareFolder TextsearchWithPageTwo(const std::string& text) {
  // The first page is blank, so only the second can supply text. The second page is added even
  // when the text is empty, which makes the case a page without text and not a missing page.
  return WithPdf("Textsearch.Pdf", [text](nvtest::PdfBuilder& builder) {
    builder.AddPage({});
    nvtest::SamplePage second;
    if (!text.empty()) second.text.push_back({.text = text});
    builder.AddPage(std::move(second));
  });
}

// A second page whose text needs more than the 8192-byte buffer.
PrepareFolder TextsearchWithLongPageTwo() {
  return WithPdf("Textsearch.Pdf", [](nvtest::PdfBuilder& builder) {
    builder.AddPage({});
    nvtest::SamplePage second;
    // 120 lines of 90 letters are 10800 bytes, over the 8192 even without line ends. At 6 units a
    // line, y runs from 780 down to 66, so the last line still lies above the bottom of the page.
    for (int line = 0; line < 120; ++line) {
      second.text.push_back({.x = 10, .y = 780.0 - line * 6, .font_size = 4, .text = std::string(90, 'x')});
    }
    builder.AddPage(std::move(second));
  });
}

// An empty argument gives each field its own sample value; any other text is put in for every
// field, as when each lookup fails with the same code. The bar goes between entries only, so the
// result reads "A = x|B = y" with none at the end.
std::string MetadataLines(const std::string& each_value) {
  std::string lines;
  for (const nvtest::SampleMetadata& entry : nvtest::kGoodPdfMetadata) {
    if (!lines.empty()) lines += '|';
    lines += std::string(entry.field) + " = " + (each_value.empty() ? entry.value : each_value);
  }
  return lines;
}

// For the one-page PDFs of GoodPdfWithInfo: only the title and the keywords vary, and the other
// six fields are expected as unset, in this fixed order.
std::string MetadataLines(const std::string& title, const std::string& keywords) {
  return "Title = " + title + "|Author = (not set)|Subject = (not set)|Keywords = " + keywords +
         "|Creator = (not set)|Producer = (not set)|CreationDate = (not set)|ModDate = (not set)";
}

// Replaces every "{cur}", 5 characters each, so that "No PDFs found in {cur}/Mergepdf" becomes the
// message for the folder in use.
std::string Expand(std::string text, const std::string& current) {
  for (std::size_t at = text.find("{cur}"); at != std::string::npos; at = text.find("{cur}")) {
    text.replace(at, 5, current);
  }
  return text;
}

std::vector<ButtonExpectation> Rows() {
  const std::string garbage = nvtest::GarbageBytes(2000);
  // Several rows share these closures; each row holds its own copy, and they keep no state between
  // calls.
  const PrepareFolder no_good = Without("Good.Pdf");
  const PrepareFolder no_textsearch = Without("Textsearch.Pdf");
  // The two lengths stand on either side of the limit: a title of 220 bytes is shown whole, while
  // one of 221 is replaced by the "too long" text.
  const std::string title220(220, 'T');
  const std::string title221(221, 'T');
  // Each row gives the name, button, preparation, presses, caption and texts in that order. The
  // count of texts is the count of messages: two for the check of Bad.Pdf, none for page 1 of a
  // missing Good.Pdf. A missing input shows up as -2, which the page count button prints as if it
  // were a count, "contains -2 pages". The rows pressed twice cover outputs left by the first
  // press, which these actions refuse to overwrite.
  return {
      {"connection", "?BUTTON1", kAsMade, 1, "", {"DLL returned: 12345"}},
      {"page count", "?BUTTON1:2", kAsMade, 1, "PDFium Page Count Test", {"Good.Pdf contains 6 pages."}},
      {"page count, no Good.Pdf", "?BUTTON1:2", no_good, 1, "PDFium Page Count Test", {"Good.Pdf contains -2 pages."}},
      {"page count, good.pdf in lower case", "?BUTTON1:2",
       [](const std::string& folder) { Rename(folder, "Good.Pdf", "good.pdf"); }, 1, "PDFium Page Count Test",
       {"Good.Pdf contains 6 pages."}},
      {"bad pdf", "?BUTTON1:5", kAsMade, 1, "", {"NV_CheckPDF returned 1", "Bad PDF"}},
      {"bad pdf that loads", "?BUTTON1:5",
       [](const std::string& folder) {
         // Good.Pdf's bytes go under the name Bad.Pdf, so the verdict has to come from the content
         // and not from the file name.
         nvtest::WriteFile(folder + "/Bad.Pdf", nvtest::ReadFile(folder + "/Good.Pdf"));
       },
       1, "", {"NV_CheckPDF returned 0", "Good PDF"}},
      {"metadata", "?BUTTON1:15", kAsMade, 1, "PDF Metadata", {MetadataLines("")}},
      {"metadata, no Good.Pdf", "?BUTTON1:15", no_good, 1, "PDF Metadata", {MetadataLines("(DLL returned -2)")}},
      {"metadata, 220-byte title", "?BUTTON1:15", GoodPdfWithInfo({Info("Title", title220), Info("Keywords", "k")}), 1,
       "PDF Metadata", {MetadataLines(title220, "k")}},
      {"metadata, 221-byte title, no keywords", "?BUTTON1:15", GoodPdfWithInfo({Info("Title", title221)}), 1,
       "PDF Metadata", {MetadataLines("(value too long for this popup)", "(not set)")}},
      {"search page", "?BUTTON1:12", kAsMade, 1, "", {"NV_SearchPDFPage returned 2"}},
      {"search page, no Textsearch.Pdf", "?BUTTON1:12", no_textsearch, 1, "", {"NV_SearchPDFPage returned -2"}},
      {"find", "?BUTTON1:17", kAsMade, 1, "Find PDF Text", {"Page 3 has 1 match(es)."}},
      {"find, no Textsearch.Pdf", "?BUTTON1:17", no_textsearch, 1, "Find PDF Text", {"NV_FindPDFText returned -2"}},
      {"find, no match", "?BUTTON1:17",
       [](const std::string& folder) { nvtest::WriteFile(folder + "/Textsearch.Pdf", nvtest::NumberedPdf(2)); }, 1,
       "Find PDF Text", {"No matches found."}},
      {"page 1 to jpg", "?BUTTON1:3", kAsMade, 1, "", {"Created {cur}/Good_Page1.Jpg"}},
      {"page 1 to jpg, no Good.Pdf", "?BUTTON1:3", no_good, 1, "", {}},
      {"page 3 to pdf", "?BUTTON1:4", kAsMade, 1, "", {"Created {cur}/Textsearch_Page3.pdf"}},
      {"page 3 to pdf twice", "?BUTTON1:4", kAsMade, 2, "", {"NV_SavePDFPages returned -6"}},
      {"page 3 to pdf, no Good.Pdf", "?BUTTON1:4", no_good, 1, "", {"NV_SavePDFPages returned -2"}},
      {"pages 1, 3-5", "?BUTTON1:14", kAsMade, 1, "Extract PDF Pages", {"Created {cur}/Good_SelectedPages.pdf"}},
      {"pages 1, 3-5 twice", "?BUTTON1:14", kAsMade, 2, "Extract PDF Pages",
       {"Output already exists. Rename it before running again."}},
      {"pages 1, 3-5, no Good.Pdf", "?BUTTON1:14", no_good, 1, "Extract PDF Pages", {"NV_SavePDFPages returned -2"}},
      {"split", "?BUTTON1:18", kAsMade, 1, "Split PDF", {"Created 6 one-page PDFs in {cur}/Good_Split"}},
      {"split twice", "?BUTTON1:18", kAsMade, 2, "Split PDF",
       {"The output folder already exists. Choose a new folder name."}},
      {"split, no Good.Pdf", "?BUTTON1:18", no_good, 1, "Split PDF", {"NV_SplitPDF returned -2"}},
      {"bookmarks", "?BUTTON1:20", kAsMade, 1, "Extract PDF Bookmarks",
       {"Bookmarks found: 6\r\nIntroduction (page 1)\r\nChapter 1 (page 2)\r\n  Section 1.1 (page 2)\r\n"
        "  Section 1.2 (page 3)\r\n    Details (page 3)\r\nChapter 2 (page 4)"}},
      {"bookmarks, none", "?BUTTON1:20",
       [](const std::string& folder) { nvtest::WriteFile(folder + "/Bookmarks.pdf", nvtest::NumberedPdf(2)); }, 1,
       "Extract PDF Bookmarks", {"This PDF has no bookmarks that point to its pages."}},
      {"bookmarks, no Bookmarks.pdf", "?BUTTON1:20", Without("Bookmarks.pdf"), 1, "Extract PDF Bookmarks",
       {"NV_GetPDFBookmarks returned -2"}},
      {"page text, none", "?BUTTON1:19", TextsearchWithPageTwo(""), 1, "Extract PDF Text",
       {"This page has no extractable text."}},
      {"page text, too long", "?BUTTON1:19", TextsearchWithLongPageTwo(), 1, "Extract PDF Text",
       {"The text buffer is too small. Increase Loc:PageTextC."}},
      {"page text, no Textsearch.Pdf", "?BUTTON1:19", no_textsearch, 1, "Extract PDF Text",
       {"NV_GetPDFPageText returned -2"}},
      {"merge", "?BUTTON1:16", kAsMade, 1, "Merge PDFs", {"Created {cur}/Merged_From_Folder.pdf"}},
      {"merge twice", "?BUTTON1:16", kAsMade, 2, "Merge PDFs", {"Output already exists. Rename it before running again."}},
      {"merge folder missing", "?BUTTON1:16", Without("Mergepdf"), 1, "Merge PDFs", {"No PDFs found in {cur}/Mergepdf"}},
      {"merge input not a pdf", "?BUTTON1:16",
       [garbage](const std::string& folder) { nvtest::WriteFile(folder + "/Mergepdf/Part2.pdf", garbage); }, 1,
       "Merge PDFs", {"Could not merge Part2.pdf. DLL returned -2"}},
      {"bmp folder missing", "?BUTTON1:7", Without("Bmp"), 1, "", {"No matching images in {cur}/Bmp"}},
      {"a tiff folder with only a .tif", "?BUTTON1:9", OnlyFile("Tiff", "one.tif", "x"), 1, "", {"No matching images in {cur}/Tiff"}},
      {"a jpgs folder with only a corrupt image", "?BUTTON1:6", OnlyFile("Jpgs", "b.jpg", garbage), 1, "",
       {"Could not add b.jpg. DLL returned -3"}},
  };
}

}  // namespace

const std::vector<ButtonExpectation>& ButtonExpectations() {
  // Built on the first call and then kept, so the returned reference and the pointers and closures
  // in the rows stay valid for later callers.
  static const std::vector<ButtonExpectation> rows = Rows();
  return rows;
}

Messages ExpectedMessages(const ButtonExpectation& row, const std::string& folder) {
  Messages expected;
  // All messages of a row carry the same caption. A row without texts gives an empty list, which
  // means that the press must say nothing.
  for (const std::string& text : row.texts) expected.push_back({row.caption, Expand(text, folder)});
  return expected;
}

}  // namespace vexbed::core::test
