// The viewer's rules in the core: bookmark records, picture fitting, scroll
// positions, wheel steps, find text and walk, save names and preview names.
#include <gtest/gtest.h>

#include <vector>

#include "core/bookmarks.h"
#include "core/files.h"
#include "core/find_walk.h"
#include "core/page_geometry.h"
#include "core/preview_files.h"
#include "core/rotate_name.h"
#include "core/wheel_step.h"
#include "core_fixture.h"
#include "samples/fixtures.h"
#include "samples/pdf_builder.h"

namespace vexbed::core {
namespace {

using test::Record;

// Puts the indented label and the page into one string, so a row states both as "  Two@3" and a
// failure is easy to read.
std::vector<std::string> Labels(const std::vector<BookmarkEntry>& list) {
  std::vector<std::string> labels;
  for (const BookmarkEntry& entry : list) labels.push_back(entry.label + "@" + std::to_string(entry.page));
  return labels;
}

struct ListRow {
  const char* name;
  std::string records;
  int count;
  std::vector<std::string> expected;
};

TEST(TestBedBookmarkList, IndentsTitlesAndRefusesDamagedLists) {
  const std::string two = Record(0, 1, "One") + Record(1, 3, "Two  ");
  const std::string deep(16, ' ');
  // A damaged list is refused as a whole: with only the last CR LF missing, the good first record
  // is dropped too, unlike in BookmarkPopup. The count sets how many records are read, so 1 leaves
  // the second alone and 0 or a negative code gives an empty list. Indenting stops growing at
  // level 8, which is 16 blanks.
  const ListRow rows[] = {
      {"levels indent two blanks each", two, 2, {"One@1", "  Two@3"}},
      {"level 10 indents like level 8", Record(10, 2, "Deep"), 1, {deep + "Deep@2"}},
      {"level 8", Record(8, 2, "Deep"), 1, {deep + "Deep@2"}},
      {"title holding a bar", Record(0, 4, "a|b"), 1, {"a|b@4"}},
      {"last record without CR LF", test::Chopped(two, 2), 2, {}},
      {"empty title", Record(0, 1, ""), 1, {}},
      {"record cut inside its prefix", Record(0, 1, "One") + "00|00", 2, {}},
      {"no records counted", two, 0, {}},
      {"a failure code", "", -4, {}},
      {"fewer counted than written", two, 1, {"One@1"}},
      {"long title cut at 255", Record(0, 1, std::string(300, 'x')), 1, {std::string(255, 'x') + "@1"}},
  };
  for (const ListRow& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Labels(ParseBookmarkList(row.records, row.count)), row.expected);
  }
}

struct FitRow {
  const char* name;
  Size natural;
  Rect box;
  Rect expected;
};

TEST(TestBedPageGeometry, FitsThePictureInTheBox) {
  // The tighter side sets the scale and the other is centred. In the first row the width is 1400 *
  // 400 / 1980 = 282 with the fraction cut off, and the left edge is 10 + (800 - 282) / 2 = 269. A
  // picture without a size has no scale and takes the whole box.
  const FitRow rows[] = {
      {"tall page in a wide box", {1400, 1980}, {10, 10, 800, 400}, {269, 10, 282, 400}},
      {"wide page in a tall box", {1400, 990}, {10, 10, 400, 800}, {10, 269, 400, 282}},
      {"same shape", {100, 50}, {0, 0, 200, 100}, {0, 0, 200, 100}},
      {"no picture fills the box", {0, 0}, {10, 10, 50, 60}, {10, 10, 50, 60}},
  };
  for (const FitRow& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(FitPictureInBox(row.natural, row.box), row.expected);
  }
}

TEST(TestBedPageGeometry, PageBox) {
  // Ten pixels go on each side, so 600 by 400 leaves 580 by 380, and a width of 20 leaves nothing.
  EXPECT_EQ(PageBox({600, 400}), (Rect{10, 10, 580, 380}));
  EXPECT_TRUE(PageBox({20, 400}).Empty());
}

TEST(TestBedPageGeometry, ScrollPositions) {
  EXPECT_EQ(ScrollPosition(0, 1000), 0);
  EXPECT_EQ(ScrollPosition(1000, 1000), 255);
  // 500 * 255 / 1000 is 127.5 and rounds up to 128. A length of 0, as in the next check, must give
  // 0 and not divide by it.
  EXPECT_EQ(ScrollPosition(500, 1000), 128);
  EXPECT_EQ(ScrollPosition(7, 0), 0);
  EXPECT_EQ(ScrollValue(255, 1000), 1000);
  EXPECT_EQ(ScrollValue(0, 1000), 0);
  EXPECT_EQ(ScrollValue(24, 1000), 94);
  // At 1543 one position covers about 6 pixels. Rounding the value moves it by at most half a
  // pixel, too little to land on a neighbouring position, so the round trip is exact.
  for (int position : {0, 24, 48, 128, 231, 255}) {
    EXPECT_EQ(ScrollPosition(ScrollValue(position, 1543), 1543), position);
  }
}

TEST(TestBedWheelStep, TakesWholeNotches) {
  struct Row {
    const char* name;
    int delta, notches, left;
  };
  // One notch is 120. The rest stays in the delta with its sign, so two half notches can add up to
  // a whole one, and -180 gives -1 with -60 left.
  const Row rows[] = {{"half a notch", 60, 0, 60},
                      {"two halves", 120, 1, 0},
                      {"three notches", 360, 3, 0},
                      {"one and a half down", -180, -1, -60},
                      {"nothing", 0, 0, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    int delta = row.delta;
    EXPECT_EQ(TakeNotches(delta), row.notches);
    EXPECT_EQ(delta, row.left);
  }
}

TEST(TestBedWheelStep, PlansOnePageOrOneScrollStep) {
  struct Row {
    const char* name;
    int notches;
    bool zoomed;
    int position, natural_height;
    WheelMove move;
    int to;
  };
  // With the page fitted, three notches still turn just one page. Zoomed, each notch moves 24
  // positions and is held to the range 0 to 255: 240 + 24 stops at 255, 10 - 24 at 0. Only a step
  // that begins at an end turns the page. A height of 400 against 500 leaves nothing to scroll, so
  // the page turns at once.
  const Row rows[] = {
      {"fit: three away is one page back", 3, false, 0, 1980, WheelMove::kPreviousPage, 0},
      {"fit: one toward is one page on", -1, false, 0, 1980, WheelMove::kNextPage, 0},
      {"zoom: down scrolls 24", -1, true, 0, 1980, WheelMove::kScroll, 24},
      {"zoom: two down scroll 48", -2, true, 100, 1980, WheelMove::kScroll, 148},
      {"zoom: down stops at the bottom", -1, true, 240, 1980, WheelMove::kScroll, 255},
      {"zoom: down at the bottom is the next page", -1, true, 255, 1980, WheelMove::kNextPage, 0},
      {"zoom: nothing to scroll is the next page", -1, true, 0, 400, WheelMove::kNextPage, 0},
      {"zoom: up scrolls back", 1, true, 100, 1980, WheelMove::kScroll, 76},
      {"zoom: up stops at the top", 1, true, 10, 1980, WheelMove::kScroll, 0},
      {"zoom: up at the top is the previous page", 1, true, 0, 1980, WheelMove::kPreviousPageAtBottom, 0},
      {"no notches", 0, true, 100, 1980, WheelMove::kNone, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const WheelAction action = PlanWheelStep(row.notches, row.zoomed, row.position, row.natural_height, 500);
    EXPECT_EQ(action.move, row.move);
    // The position matters only for a scroll; `to` in the other rows is not checked.
    if (action.move == WheelMove::kScroll) {
      EXPECT_EQ(action.position, row.to);
    }
  }
}

TEST(TestBedFindWalk, TrimsTheFindTextAndWraps) {
  EXPECT_EQ(TrimmedFindText("  orbit  "), "orbit");
  EXPECT_EQ(TrimmedFindText("   "), "");
  EXPECT_EQ(TrimmedFindText(" two words "), "two words");
  EXPECT_EQ(TrimmedFindText(std::string(600, 'a')).size(), 512u);
  std::string accents;
  for (int i = 0; i < 600; ++i) accents += "\xC3\xA9";
  EXPECT_EQ(TrimmedFindText(accents).size(), 1024u);  // 512 characters of two bytes
  EXPECT_EQ(NextSearchPage(3, 3), 1);
  EXPECT_EQ(NextSearchPage(1, 3), 2);
}

TEST(TestBedFindWalk, StopsBeforeTheNextPage) {
  test::ScratchFolder folder;
  const std::string pdf = folder.File("five.pdf");
  nvtest::WriteFile(pdf, nvtest::NumberedPdf(5));
  std::atomic_bool stop = false;
  std::vector<int> heard;
  // Hears each page the walk takes up. Raising the flag on page 5 must end the walk before it
  // wraps to page 1.
  const auto searching = [&](int page) {
    heard.push_back(page);
    if (page == 5) stop = true;  // asked while page 5 is searched
  };
  const FindOutcome outcome = FindWalk(pdf, 4, 5, "orbit", searching, stop);
  EXPECT_EQ(heard, (std::vector<int>{4, 5}));
  EXPECT_EQ(outcome.kind, FindOutcome::Kind::kStopped);
  EXPECT_EQ(FindStatus(outcome), "");
  const FindOutcome already = FindWalk(pdf, 1, 5, "Page", searching, stop);
  EXPECT_EQ(already.kind, FindOutcome::Kind::kStopped);
  EXPECT_EQ(heard.size(), 2u);  // a stop asked before the walk searches nothing
}

TEST(TestBedFindWalk, StatusTexts) {
  using Kind = FindOutcome::Kind;
  // The third value is the number of matches when found and the error code when failed; a single
  // match takes the singular.
  EXPECT_EQ(FindStatus({Kind::kFound, 3, 1}), "1 match on page 3");
  EXPECT_EQ(FindStatus({Kind::kFound, 3, 4}), "4 matches on page 3");
  EXPECT_EQ(FindStatus({Kind::kFailed, 2, -2}), "Search failed on page 2 (-2).");
  EXPECT_EQ(FindStatus({Kind::kNone, 0, 0}), "No matches in the PDF.");
  EXPECT_EQ(SearchProgress(7, 90), "Searching... page 7 of 90");
}

TEST(TestBedRotateName, AddsTheExtensionAndRefusesWhatCannotBeSaved) {
  struct Row {
    const char* name;
    std::u16string chosen;
    std::string expected;
    std::string refusal;
  };
  const std::string bad_encoding = "The selected filename could not be encoded as UTF-8.";
  // Each row fills either the name or the refusal. Another extension is kept and .pdf added after
  // it. With the extension, 1019 bytes come to 1023 and pass, while 1020 would reach 1024. The
  // lone surrogates are built from numbers because a literal may not name them by escape.
  const Row rows[] = {
      {"no extension", u"/f/Turned", "/f/Turned.pdf", ""},
      {"upper-case extension kept", u"/f/Turned.PDF", "/f/Turned.PDF", ""},
      {"mixed case kept", u"/f/Turned.Pdf", "/f/Turned.Pdf", ""},
      {"other extension", u"/f/a.txt", "/f/a.txt.pdf", ""},
      {"trailing blanks go", u"/f/a.pdf  ", "/f/a.pdf", ""},
      {"non-ASCII as UTF-8", u"/f/Dr\u00e9h", "/f/Dr\xc3\xa9h.pdf", ""},
      {"1019 bytes take the extension", std::u16string(1019, u'a'), std::string(1019, 'a') + ".pdf", ""},
      {"1020 bytes are too long", std::u16string(1020, u'a'), "", "The output filename is too long."},
      {"unpaired surrogate at the end", u"/f/a" + std::u16string(1, char16_t(0xD800)), "", bad_encoding},
      {"unpaired surrogate inside", u"/f/" + std::u16string(1, char16_t(0xDC00)) + u"a", "", bad_encoding},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const RotatedName name = RotatedSaveName(row.chosen);
    EXPECT_EQ(name.utf8, row.expected);
    EXPECT_EQ(name.refusal, row.refusal);
  }
}

TEST(TestBedPreviewFiles, ReservedNameAndTheTwoPreviewsBesideIt) {
  // The name is reserved by creating an empty file under it; only three characters of the prefix
  // are used.
  const std::string reserved = ReservePreviewName("NVVX");
  ASSERT_FALSE(reserved.empty());
  const std::string name = Utf8Path(FsPath(reserved).filename());
  EXPECT_TRUE(name.starts_with("NVV")) << name;
#ifndef _WIN32
  // Three prefix characters and mkstemp's six: a fourth prefix character
  // would make ten (the random part itself may well begin with "X").
  EXPECT_EQ(name.size(), 9u) << name;
#endif
  EXPECT_TRUE(IsFile(reserved));
  EXPECT_EQ(std::filesystem::file_size(FsPath(reserved)), 0u);
  const std::string blank = ReservePreviewName({});
  EXPECT_TRUE(Utf8Path(FsPath(blank).filename()).starts_with("$$$"));
  // Remove below covers only `reserved` and its previews, so this file is deleted by itself.
  RemoveFileIfThere(blank);
  const PreviewFiles files = PreviewFiles::Beside(reserved);
  EXPECT_EQ(files.a, reserved + "-a.jpg");
  EXPECT_EQ(files.b, reserved + "-b.jpg");
  // With nothing in front the first page goes to a; after that the file not in front is used.
  EXPECT_EQ(BackFile(files, FrontSlot::kNone), files.a);
  EXPECT_EQ(BackFile(files, FrontSlot::kA), files.b);
  EXPECT_EQ(BackFile(files, FrontSlot::kB), files.a);
  EXPECT_EQ(RenderCommand("/d/x.pdf", 5, files.b), "/d/x.pdf|5|" + files.b + "|1400|88");
  EXPECT_FALSE(files.EitherExists());
  // Only b is written, so Remove must cope with a missing a. It takes the reserved file along as
  // well.
  nvtest::WriteFile(files.b, "jpeg");
  EXPECT_TRUE(files.EitherExists());
  files.Remove();
  EXPECT_FALSE(FileExists(reserved));
  EXPECT_FALSE(files.EitherExists());
}

}  // namespace
}  // namespace vexbed::core
