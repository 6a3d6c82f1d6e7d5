// NV_GetPDFBookmarks: outline entries that lead to pages, as fixed-format
// records, all of them or none.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nolvane.h"
#include "render/bookmarks.h"
#include "samples/pdf_builder.h"
#include "samples/temp_folder.h"
#include "support/child_process.h"
#include "support/linux_only.h"

namespace {

using nvtest::OutlineItem;
using nvtest::OutlineTarget;
using nvtest::PdfBuilder;
using nvtest::PdfString;

// The text ends at the first NUL in the buffer, so bytes after it are not seen by the tests.
struct Answer {
  int32_t code;
  std::string text;
};

// Filling the buffer with 'x' makes a call that forgets to clear it visible: the text would then
// be a run of x instead of empty. The default of 1 << 20 bytes holds even the 10000 records of the
// count test, at 17 bytes each.
Answer Bookmarks(const std::string& path, int32_t size = 1 << 20, int32_t encoding = 0) {
  std::string buffer(static_cast<size_t>(size), 'x');
  const int32_t code = NV_GetPDFBookmarks(path.c_str(), buffer.data(), size, encoding);
  return {code, std::string(buffer.c_str())};
}

// The page index counts from 0 while the records count pages from 1, so index 2 is listed as
// 0000000003.
OutlineItem Item(std::string_view title, int page_index, std::vector<OutlineItem> children = {}) {
  return {.title = PdfString::FromUtf8(title),
          .target = OutlineTarget::Dest(page_index),
          .children = std::move(children)};
}

// An outline nested `depth` levels below the top level, one item per level.
OutlineItem Chain(int depth) {
  // Built from the inside out, because an item must own its children before it is wrapped.
  // Chain(2) makes Level 2 first, puts it inside Level 1, and that inside Level 0: three items for
  // a depth of 2.
  OutlineItem item = Item("Level " + std::to_string(depth), 0);
  for (int level = depth - 1; level >= 0; --level) {
    item = Item("Level " + std::to_string(level), 0, {std::move(item)});
  }
  return item;
}

// Gives each test its own folder and turns outlines into files there, since the function under
// test takes a path and not bytes.
class BookmarksTest : public ::testing::Test {
 protected:
  std::string Write(std::vector<OutlineItem> outline, int pages = 5) {
    PdfBuilder builder;
    for (int i = 0; i < pages; ++i) builder.AddPage({});
    for (OutlineItem& item : outline) builder.AddOutline(std::move(item));
    return WriteBuilt(builder);
  }

  std::string WriteBuilt(const PdfBuilder& builder) {
    // The counter gives each document its own name, so a test can write several without
    // overwriting an earlier one.
    const std::string path = folder_.File("doc" + std::to_string(++files_) + ".pdf");
    builder.WriteTo(path);
    return path;
  }

  nvtest::TempFolder folder_;
  int files_ = 0;
};

TEST_F(BookmarksTest, ChapterOneOnPageThreeIsA25ByteRecord) {
  const Answer answer = Bookmarks(Write({Item("Chapter 1", 2)}));
  EXPECT_EQ(answer.code, 1);
  // Two level digits, a bar, ten page digits and a bar make 14 bytes; the title adds 9 and the
  // line end 2, which is 25.
  EXPECT_EQ(answer.text, "00|0000000003|Chapter 1\r\n");
  EXPECT_EQ(answer.text.size(), 25u);
}

TEST_F(BookmarksTest, DocumentWithoutBookmarks) {
  const Answer answer = Bookmarks(Write(std::vector<OutlineItem>{}));
  EXPECT_EQ(answer.code, 0);
  EXPECT_EQ(answer.text, "");
}

// A parent comes before its children, and a whole subtree before the next sibling: One.A.i is
// listed ahead of One.B. The level field is what lets a reader rebuild the tree from the flat
// list.
TEST_F(BookmarksTest, OutlineOrderDepthFirstWithLevels) {
  const Answer answer = Bookmarks(Write({
      Item("One", 0, {Item("One.A", 1, {Item("One.A.i", 2)}), Item("One.B", 3)}),
      Item("Two", 4),
  }));
  EXPECT_EQ(answer.code, 5);
  EXPECT_EQ(answer.text,
            "00|0000000001|One\r\n"
            "01|0000000002|One.A\r\n"
            "02|0000000003|One.A.i\r\n"
            "01|0000000004|One.B\r\n"
            "00|0000000005|Two\r\n");
}

// Titles that are empty, blank, only line breaks or absent get the placeholder. A tab or line
// break inside a title becomes a space, as a raw line break would split the record. Outer blanks
// and bars stay as they are.
TEST_F(BookmarksTest, TitlesAsListed) {
  std::vector<OutlineItem> outline = {
      Item("", 0),
      Item("   ", 0),
      Item("\r\n", 0),
      {.target = OutlineTarget::Dest(0)},  // no /Title at all
      Item("tab\there", 0),
      Item("line\nbreak", 0),
      Item(" padded | bar ", 0),
      Item("Καλημέρα 你好", 0),
  };
  // Half of a surrogate pair has no UTF-8 form, so it is listed as U+FFFD, the bytes EF BF BD. The
  // rest of the title survives and the call still succeeds.
  outline.push_back({.title = PdfString::FromUtf16(u"lone \xD800 half"),
                     .target = OutlineTarget::Dest(0)});
  const Answer answer = Bookmarks(Write(std::move(outline)));
  EXPECT_EQ(answer.code, 9);
  EXPECT_EQ(answer.text,
            "00|0000000001|(Untitled bookmark)\r\n"
            "00|0000000001|(Untitled bookmark)\r\n"
            "00|0000000001|(Untitled bookmark)\r\n"
            "00|0000000001|(Untitled bookmark)\r\n"
            "00|0000000001|tab here\r\n"
            "00|0000000001|line break\r\n"
            "00|0000000001| padded | bar \r\n"
            "00|0000000001|Καλημέρα 你好\r\n"
            "00|0000000001|lone \xEF\xBF\xBD half\r\n");
}

// An item that leads to no page gets no record, but its children are still visited and keep their
// own level, so "Under web" is listed at 01 with no 00 above it. With five pages, index 5 is past
// the end and index 4 is page 5.
TEST_F(BookmarksTest, OnlyBookmarksThatLeadToPagesOfThisFile) {
  const Answer answer = Bookmarks(Write({
      {.title = PdfString::Literal("Web"),
       .target = OutlineTarget::Uri("https://example.org/"),
       .children = {Item("Under web", 1), {.title = PdfString::Literal("Nowhere")}}},
      {.title = PdfString::Literal("Go to"), .target = OutlineTarget::GoTo(2)},
      Item("Beyond the end", 5),
      Item("Last page", 4),
  }));
  EXPECT_EQ(answer.code, 3);
  EXPECT_EQ(answer.text,
            "01|0000000002|Under web\r\n"
            "00|0000000003|Go to\r\n"
            "00|0000000005|Last page\r\n");
}

TEST_F(BookmarksTest, CycleIsRefused) {
  PdfBuilder builder;
  builder.AddPage({});
  builder.AddOutline(Item("A", 0, {Item("A1", 0)}));
  builder.AddOutline(Item("B", 0));
  // B's next link leads back to A, so a walk along the siblings would never end. The answer is -4
  // with no text, not the records gathered before the loop was met.
  builder.AddOutlineRedirect({.from = {1}, .link = nvtest::OutlineLink::kNext, .to = {0}});
  const Answer answer = Bookmarks(WriteBuilt(builder));
  EXPECT_EQ(answer.code, -4);
  EXPECT_EQ(answer.text, "");

  PdfBuilder child_to_parent;
  child_to_parent.AddPage({});
  child_to_parent.AddOutline(Item("A", 0, {Item("A1", 0)}));
  // Here the loop runs downwards: A1 names its own parent A as its first child.
  child_to_parent.AddOutlineRedirect(
      {.from = {0, 0}, .link = nvtest::OutlineLink::kFirst, .to = {0}});
  EXPECT_EQ(Bookmarks(WriteBuilt(child_to_parent)).code, -4);
}

TEST_F(BookmarksTest, DepthLimit) {
  const Answer deepest = Bookmarks(Write({Chain(64)}));
  // Levels 0 to 64 make 65 items, and the code is the number of records. One level more refuses
  // the whole outline instead of cutting it off at the limit.
  EXPECT_EQ(deepest.code, 65);
  EXPECT_NE(deepest.text.find("64|0000000001|Level 64\r\n"), std::string::npos);
  const Answer too_deep = Bookmarks(Write({Chain(65)}));
  EXPECT_EQ(too_deep.code, -4);
  EXPECT_EQ(too_deep.text, "");
}

TEST_F(BookmarksTest, CountLimit) {
  std::vector<OutlineItem> most(nv::kMostBookmarksVisited, Item("b", 0));
  // The literal 10000 pins the value of the limit, so changing the constant fails here. Exactly
  // the limit is still accepted; one item more gives -4.
  EXPECT_EQ(Bookmarks(Write(most)).code, 10000);
  most.push_back(Item("one too many", 0));
  EXPECT_EQ(Bookmarks(Write(std::move(most))).code, -4);
}

TEST_F(BookmarksTest, SizeRuleKeepsRoomForTheFinalNul) {
  const std::string path = Write({Item("Chapter 1", 2), Item("Chapter 2", 3)});
  // Two records of 25 bytes. The NUL needs a byte of its own, so 50 is refused and 51 fits.
  const int32_t list_length = 50;
  const Answer short_of_nul = Bookmarks(path, list_length);
  EXPECT_EQ(short_of_nul.code, -3);
  EXPECT_EQ(short_of_nul.text, "");
  const Answer fits = Bookmarks(path, list_length + 1);
  EXPECT_EQ(fits.code, 2);
  EXPECT_EQ(fits.text.size(), 50u);
  EXPECT_EQ(Bookmarks(path, 1).code, -3);
}

TEST_F(BookmarksTest, BadArguments) {
  const std::string path = Write({Item("Chapter 1", 2)});
  char buffer[64] = "keep";
  EXPECT_EQ(NV_GetPDFBookmarks(path.c_str(), buffer, 0, 0), NV_BAD_ARGUMENT);
  EXPECT_EQ(NV_GetPDFBookmarks(path.c_str(), nullptr, 64, 0), NV_BAD_ARGUMENT);
  // With a size of 0 or no buffer there is nowhere to write, so the old content must survive. The
  // refusals in the loop below have a usable buffer and clear it.
  EXPECT_STREQ(buffer, "keep");
  // Only 0 and 1 are accepted as encodings; these values lie on both sides of that range.
  for (const int32_t encoding : {-1, 2, 65001}) {
    SCOPED_TRACE(encoding);
    EXPECT_EQ(NV_GetPDFBookmarks(path.c_str(), buffer, 64, encoding), NV_BAD_ARGUMENT);
    EXPECT_STREQ(buffer, "");
  }
  EXPECT_EQ(NV_GetPDFBookmarks(nullptr, buffer, 64, 0), NV_BAD_ARGUMENT);
  EXPECT_EQ(NV_GetPDFBookmarks("", buffer, 64, 0), NV_BAD_ARGUMENT);
  EXPECT_EQ(NV_GetPDFBookmarks(folder_.File("missing.pdf").c_str(), buffer, 64, 1), NV_BOOKMARKS_NOT_LOADABLE);
}

// The page field is padded to ten digits, which the largest 32-bit value fills exactly. A bar in
// the title is not escaped, so a reader must split at the first two bars only.
TEST(BookmarkRecordFormat, PrefixFields) {
  EXPECT_EQ(nv::BookmarkRecord(0, 1, "x"), "00|0000000001|x\r\n");
  EXPECT_EQ(nv::BookmarkRecord(64, 2147483647, "t|t"), "64|2147483647|t|t\r\n");
  // Control characters turn into blanks first, so a title made of nothing else counts as blank and
  // gets the placeholder.
  EXPECT_EQ(nv::ListedTitle(u"\x1F\x01"), u"(Untitled bookmark)");
  EXPECT_EQ(nv::ListedTitle(u" a\tb "), u" a b ");
}

// Encoding 1 follows the code set of the locale the environment names, in
// a child process so the environment can be set; what the process passes
// to setlocale must not matter. (On Windows it is the system's ANSI code
// page, which the Windows tests check.)
TEST_F(BookmarksTest, EnvironmentCodeSetIgnoresSetlocale) {
  NVTEST_LINUX_ONLY("fork and the environment's locale") {
    std::vector<OutlineItem> outline = {Item("Café Ωmega", 0)};
    outline.push_back({.title = PdfString::FromUtf16(u"x\xDC00y"), .target = OutlineTarget::Dest(1)});
    const std::string path = Write(std::move(outline));
    const auto list_in_child = [&](const char* lang, const char* set_locale) {
      return nvtest::InChildWithLocale(lang, set_locale, [&] {
        char buffer[4096];
        const int32_t code = NV_GetPDFBookmarks(path.c_str(), buffer, sizeof buffer, 1);
        // The child hands back one string, the code and then the list, so a single comparison
        // covers both. A negative code comes back without text.
        return std::to_string(code) + ":" + (code >= 0 ? buffer : "");
      });
    };
    // The environment says C while setlocale asks for UTF-8. Characters outside the code set, and
    // the lone surrogate, each become one question mark.
    EXPECT_EQ(list_in_child("C", "C.UTF-8"),
              "2:00|0000000001|Caf? ?mega\r\n00|0000000002|x?y\r\n");
    // The reverse case: the environment says UTF-8, so the accented letters survive and the lone
    // surrogate becomes U+FFFD.
    EXPECT_EQ(list_in_child("C.UTF-8", "C"),
              "2:00|0000000001|Café Ωmega\r\n00|0000000002|x\xEF\xBF\xBDy\r\n");
  }
}

}  // namespace
