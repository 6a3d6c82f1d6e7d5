// NV_GetPDFPageText: the library's reading of a page, UTF-8, whole or not at
// all.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nolvane.h"
#include "samples/pdf_builder.h"
#include "samples/temp_folder.h"

namespace {

using nvtest::SamplePage;
using nvtest::PdfBuilder;

// On success code is the length of the text in bytes; negative values are failures.
struct Answer {
  int32_t code;
  std::string text;
};

Answer PageText(const std::string& path, int32_t page, int32_t size = 65536) {
  // The filler shows whether the call wrote a terminator: an untouched buffer would come back as a
  // long run of x and not as an empty text.
  std::string buffer(static_cast<size_t>(size), 'x');
  const int32_t code = NV_GetPDFPageText(path.c_str(), page, buffer.data(), size);
  return {code, std::string(buffer.c_str())};
}

// Puts each string on its own baseline, 30 points apart for 12-point type, so that the library
// reads them as separate lines.
SamplePage Lines(std::vector<std::string> lines) {
  SamplePage page;
  double y = 720;
  for (std::string& line : lines) {
    page.text.push_back({.x = 72, .y = y, .font_size = 12, .text = std::move(line)});
    y -= 30;
  }
  return page;
}

class PageTextTest : public ::testing::Test {
 protected:
  // The tests refer to these pages by number: 1 has three lines, 2 has non-ASCII text, 3 only a
  // rectangle, 4 does not load, and 5 has one line of exactly 100 bytes. Another page would also
  // move the out-of-range case, which relies on 5 being the last.
  void SetUp() override {
    PdfBuilder builder;
    builder.AddPage(Lines({"First line", "Second line", "Third line"}));
    // WinAnsi bytes: e acute is 2 bytes in UTF-8, the euro sign (0x80) 3.
    builder.AddPage(Lines({"caf\xE9 \x80"}));
    builder.AddPage({.rects = {{.rect = {50, 50, 100, 100}, .color = {1, 0, 0}}}});
    builder.AddPage({.loadable = false});
    builder.AddPage(Lines({std::string(100, 'w')}));
    path_ = folder_.File("text.pdf");
    builder.WriteTo(path_);
  }

  nvtest::TempFolder folder_;
  std::string path_;
};

TEST_F(PageTextTest, LinesAreSeparatedByTheLibrarysLineBreaks) {
  const Answer answer = PageText(path_, 1);
  // There is a break between lines but none after the last, so the length is 10 + 2 + 11 + 2 + 10
  // = 35.
  EXPECT_EQ(answer.text, "First line\r\nSecond line\r\nThird line");
  EXPECT_EQ(answer.code, static_cast<int32_t>(answer.text.size()));
}

TEST_F(PageTextTest, MultiByteCharactersCountInBytes) {
  const Answer answer = PageText(path_, 2);
  EXPECT_EQ(answer.text, "caf\xC3\xA9 \xE2\x82\xAC");
  // Three bytes for "caf", two for the accented letter, one for the space and three for the euro
  // sign.
  EXPECT_EQ(answer.code, 9);  // 7 characters
}

TEST_F(PageTextTest, SizeRuleAtTheExactBoundary) {
  const Answer whole = PageText(path_, 5);
  ASSERT_EQ(whole.code, 100);
  // The returned length leaves out the terminator but the size must include it: 100 bytes of text
  // need 101. With 100 the call fails and leaves an empty text, not a shortened one.
  EXPECT_EQ(PageText(path_, 5, 101).code, 100);
  EXPECT_EQ(PageText(path_, 5, 101).text, std::string(100, 'w'));
  const Answer short_by_one = PageText(path_, 5, 100);
  EXPECT_EQ(short_by_one.code, -7);
  EXPECT_EQ(short_by_one.text, "");
}

TEST_F(PageTextTest, PageCodes) {
  struct Case {
    const char* name;
    int32_t page;
    int32_t code;
  };
  const Case cases[] = {
      {"page without text", 3, 0},
      {"page that does not load", 4, -4},
      {"one past the last page", 6, -3},
      {"page 0", 0, -1},
      {"negative page", -1, -1},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    const Answer answer = PageText(path_, row.page);
    EXPECT_EQ(answer.code, row.code);
    // An empty text comes with every code here, so only the code tells a page without text (0)
    // from a failure.
    EXPECT_EQ(answer.text, "");
  }
}

// Damaged files name objects they do not hold; the content that is there
// is still read.
TEST(PageTextOfDamagedPages, ContentsNamingAMissingObjectStillGiveTheirText) {
  nvtest::TempFolder folder;
  PdfBuilder builder;
  SamplePage page = Lines({"Still readable"});
  page.contents_name_a_missing_object = true;
  builder.AddPage(page);
  const std::string path = folder.File("damaged.pdf");
  builder.WriteTo(path);
  const Answer answer = PageText(path, 1);
  // The test asks only that the text is found, not for an exact reading of a damaged page.
  EXPECT_GE(answer.code, 0);
  EXPECT_NE(answer.text.find("Still readable"), std::string::npos);
  EXPECT_EQ(NV_SearchPDFPage(path.c_str(), 1, "readable"), 1);
}

TEST_F(PageTextTest, BadBufferAndPath) {
  char buffer[16] = "keep";
  // With a size of zero or less there is no room even for a terminator, so the buffer must stay
  // untouched.
  EXPECT_EQ(NV_GetPDFPageText(path_.c_str(), 1, buffer, 0), NV_BAD_ARGUMENT);
  EXPECT_EQ(NV_GetPDFPageText(path_.c_str(), 1, buffer, -1), NV_BAD_ARGUMENT);
  EXPECT_STREQ(buffer, "keep");
  EXPECT_EQ(NV_GetPDFPageText(path_.c_str(), 1, nullptr, 16), NV_BAD_ARGUMENT);
  EXPECT_EQ(NV_GetPDFPageText(nullptr, 1, buffer, 16), NV_BAD_ARGUMENT);
  // The null path came with a usable buffer, so that call emptied it although it failed.
  EXPECT_STREQ(buffer, "");
  // The byte FF cannot occur in UTF-8, so the path is refused as an argument; a well-formed path
  // to a missing file gets the not-loadable code instead.
  EXPECT_EQ(NV_GetPDFPageText("bad\xFF.pdf", 1, buffer, 16), NV_BAD_ARGUMENT);
  EXPECT_EQ(NV_GetPDFPageText(folder_.File("missing.pdf").c_str(), 1, buffer, 16), NV_TEXT_NOT_LOADABLE);
}

}  // namespace
