// NV_SearchPDFPage and NV_FindPDFText: case-insensitive matches anywhere,
// also inside words; the find walks forward and never wraps.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/engine_session.h"
#include "nolvane.h"
#include "render/text_search.h"
#include "samples/pdf_builder.h"
#include "samples/temp_folder.h"

namespace {

using nvtest::SamplePage;
using nvtest::PdfBuilder;

// Puts each string on its own line, 20 points apart for 12-point type.
SamplePage TextPage(std::vector<std::string> lines) {
  SamplePage page;
  double y = 720;
  for (std::string& line : lines) {
    page.text.push_back({.x = 72, .y = y, .font_size = 12, .text = std::move(line)});
    y -= 20;
  }
  return page;
}

// A page without a text layer, as a scan would be.
SamplePage PictureOnlyPage() {
  return {.rects = {{.rect = {100, 100, 200, 200}, .color = {0.2, 0.4, 0.6}}}};
}

class TextSearch : public ::testing::Test {
 protected:
  std::string Write(const PdfBuilder& builder) {
    // The counter gives each file its own name, doc1.pdf, doc2.pdf and so on, so a test can write
    // several without replacing one.
    const std::string path = folder_.File("doc" + std::to_string(++files_) + ".pdf");
    builder.WriteTo(path);
    return path;
  }

  std::string WritePages(std::vector<SamplePage> pages) {
    PdfBuilder builder;
    for (SamplePage& page : pages) builder.AddPage(std::move(page));
    return Write(builder);
  }

  nvtest::TempFolder folder_;
  int files_ = 0;
};

TEST_F(TextSearch, CaseInsensitiveAndInsideWords) {
  const std::string path = WritePages({TextPage({"Contain", "CONTAIN", "containing"}),
                                       TextPage({"nothing here"})});
  // Three matches: one for each spelling and one inside "containing".
  EXPECT_EQ(NV_SearchPDFPage(path.c_str(), 1, "contain"), 3);
  EXPECT_EQ(NV_SearchPDFPage(path.c_str(), 1, "CoNtAiNiNg"), 1);
  EXPECT_EQ(NV_SearchPDFPage(path.c_str(), 2, "contain"), 0);
}

TEST_F(TextSearch, TrailingSpaceMatchesOnlyBeforeASpace) {
  const std::string path = WritePages({TextPage({"contain it", "containing"})});
  EXPECT_EQ(NV_SearchPDFPage(path.c_str(), 1, "contain"), 2);
  // The space belongs to the term and is not trimmed, so "containing" no longer matches and only
  // "contain it" does.
  EXPECT_EQ(NV_SearchPDFPage(path.c_str(), 1, "contain "), 1);
}

TEST_F(TextSearch, TermLimitsAndBlanks) {
  const std::string path = WritePages({TextPage({"aaaa"})});
  struct Case {
    const char* name;
    std::string term;
    int32_t expected;
  };
  // The limit counts bytes and includes 4096; that term is valid but longer than the page's text,
  // so it gives 0 and not -1. A term needs at least one character that is not blank. C3 starts a
  // two-byte sequence that never ends, and ED A0 80 spells a surrogate, which UTF-8 does not
  // allow. The term " a " is valid but finds nothing, as its blanks must match too.
  const Case cases[] = {
      {"4096 bytes", std::string(4096, 'a'), 0},
      {"4097 bytes", std::string(4097, 'a'), -1},
      {"one space", " ", -1},
      {"blanks and line breaks", " \t\r\n \n", -1},
      {"empty", "", -1},
      {"invalid UTF-8", "a\xC3", -1},
      {"encoded surrogate", "\xED\xA0\x80", -1},
      {"blank around a letter", " a ", 0},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(NV_SearchPDFPage(path.c_str(), 1, row.term.c_str()), row.expected);
    // The odd starting value shows that the count is set to zero both when nothing is found and
    // when the term is refused.
    int32_t matches = 77;
    const int32_t found = NV_FindPDFText(path.c_str(), 1, row.term.c_str(), &matches);
    EXPECT_EQ(found, row.expected);
    EXPECT_EQ(matches, 0);
  }
}

TEST_F(TextSearch, PageSearchCodes) {
  const std::string path = WritePages({TextPage({"word"}), PictureOnlyPage(), {.loadable = false}});
  EXPECT_EQ(NV_SearchPDFPage(path.c_str(), 1, "word"), 1);
  // A page without text is reported apart from a page whose text lacks the word, which would give
  // 0.
  EXPECT_EQ(NV_SearchPDFPage(path.c_str(), 2, "word"), -5);  // no text layer
  EXPECT_EQ(NV_SearchPDFPage(path.c_str(), 3, "word"), -4);  // page does not load
  EXPECT_EQ(NV_SearchPDFPage(path.c_str(), 4, "word"), NV_TEXT_PAGE_OUT_OF_RANGE);
  EXPECT_EQ(NV_SearchPDFPage(path.c_str(), 0, "word"), NV_BAD_ARGUMENT);
  EXPECT_EQ(NV_SearchPDFPage(path.c_str(), -7, "word"), NV_BAD_ARGUMENT);
  EXPECT_EQ(NV_SearchPDFPage(nullptr, 1, "word"), NV_BAD_ARGUMENT);
  EXPECT_EQ(NV_SearchPDFPage(path.c_str(), 1, nullptr), NV_BAD_ARGUMENT);
  EXPECT_EQ(NV_SearchPDFPage(folder_.File("missing.pdf").c_str(), 1, "word"), NV_TEXT_NOT_LOADABLE);
}

TEST_F(TextSearch, FindWalksForwardWithoutWrapping) {
  const std::string path = WritePages({TextPage({"target target"}), TextPage({"other"}),
                                       TextPage({"other"}), TextPage({"other"})});
  struct Case {
    const char* name;
    int32_t start;
    int32_t page;
    int32_t matches;
  };
  // The word is on page 1 only. Starting at page 3 or 4 gives 0 because the search ends at the
  // last page and does not come back to page 1. Page 5 is out of range, which is a failure and not
  // an empty result.
  const Case cases[] = {
      {"from the match", 1, 1, 2},
      {"from after the match", 3, 0, 0},
      {"from the last page", 4, 0, 0},
      {"one past the last page", 5, -3, 0},
      {"page 0", 0, -1, 0},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    int32_t matches = 99;
    EXPECT_EQ(NV_FindPDFText(path.c_str(), row.start, "target", &matches), row.page);
    EXPECT_EQ(matches, row.matches);
  }
}

TEST_F(TextSearch, FindSkipsPagesWithoutText) {
  const std::string path = WritePages({TextPage({"first"}), PictureOnlyPage(), PictureOnlyPage(),
                                       TextPage({"the needle, needle and NEEDLE"})});
  int32_t matches = 0;
  // Pages 2 and 3 have no text; here they are passed over, while the search of a single page
  // reports them with a code. The count covers only the page that was found.
  EXPECT_EQ(NV_FindPDFText(path.c_str(), 1, "needle", &matches), 4);
  EXPECT_EQ(matches, 3);
  // The word is on page 1, behind the starting page.
  EXPECT_EQ(NV_FindPDFText(path.c_str(), 2, "first", &matches), NV_FIND_NO_PAGE);
  EXPECT_EQ(matches, 0);
}

TEST_F(TextSearch, FindStopsAtAPageThatDoesNotLoad) {
  const std::string path =
      WritePages({TextPage({"a"}), {.loadable = false}, TextPage({"needle"})});
  int32_t matches = 5;
  // The search stops with a failure at page 2 instead of skipping it, although page 3 has the
  // word; going on could hide a match on the page that was not read.
  EXPECT_EQ(NV_FindPDFText(path.c_str(), 1, "needle", &matches), NV_TEXT_PAGE_NOT_LOADED);
  EXPECT_EQ(matches, 0);
  // Starting behind the broken page works, since earlier pages are not looked at.
  EXPECT_EQ(NV_FindPDFText(path.c_str(), 3, "needle", &matches), 3);
  EXPECT_EQ(matches, 1);
}

TEST_F(TextSearch, FindFailuresLeaveMatchCountZero) {
  const std::string path = WritePages({TextPage({"word"})});
  // The count is a required output, so a null pointer is refused even though the word is on the
  // page.
  EXPECT_EQ(NV_FindPDFText(path.c_str(), 1, "word", nullptr), NV_BAD_ARGUMENT);
  int32_t matches = 12;
  EXPECT_EQ(NV_FindPDFText(folder_.File("missing.pdf").c_str(), 1, "word", &matches), NV_TEXT_NOT_LOADABLE);
  EXPECT_EQ(matches, 0);
  // Set again because the call before it left zero.
  matches = 12;
  EXPECT_EQ(NV_FindPDFText(nullptr, 1, "word", &matches), NV_BAD_ARGUMENT);
  EXPECT_EQ(matches, 0);
}

TEST_F(TextSearch, TermArgumentsKeepBlanksAndConvertToUtf16) {
  const std::string path = WritePages({TextPage({"x"})});
  const auto arguments = nv::SearchTermArguments(path.c_str(), " \xC3\xA9t\xC3\xA9 ");
  ASSERT_TRUE(arguments);
  EXPECT_EQ(arguments->pdf_path, path);
  // Seven bytes of UTF-8 become five UTF-16 units: each accented letter shrinks from two bytes to
  // one unit, and the blanks at both ends stay.
  EXPECT_EQ(arguments->utf16, u" \u00E9t\u00E9 ");
  // The character | makes the path unacceptable, so no arguments are produced although the term is
  // valid.
  EXPECT_FALSE(nv::SearchTermArguments("a|b.pdf", "x"));
}

TEST_F(TextSearch, CountMatchesOnPageOfAnOpenDocument) {
  const std::string path = WritePages({TextPage({"caf\xE9 CAF\xC9"}), PictureOnlyPage()});
  // The session comes before the document so that it is destroyed after it.
  nv::EngineSession session;
  const nv::ScopedDocument document = session.LoadDocument(path);
  ASSERT_TRUE(document);
  // Pages are counted from 0 here, unlike in the exported functions. The two spellings also show
  // that case is ignored for accented letters.
  EXPECT_EQ(nv::CountMatchesOnPage(document.get(), 0, u"caf\u00E9"), 2);
  EXPECT_EQ(nv::CountMatchesOnPage(document.get(), 1, u"caf"), -5);
  // Index 2 is past the last page. At this level that is reported as a page that does not load,
  // not with the out-of-range code of the exports.
  EXPECT_EQ(nv::CountMatchesOnPage(document.get(), 2, u"caf"), -4);
}

}  // namespace
