// The core's text pieces: the bookmark popup, the message text, folder
// listings, the case-insensitive lookup of sample names and the INI file's
// line edits, and the tour's picture names.
#include <gtest/gtest.h>

#include <optional>

#include "core/bookmarks.h"
#include "core/files.h"
#include "core/ini_file.h"
#include "core/message.h"
#include "core/sample_paths.h"
#include "core/shell_layout.h"
#include "core/testbed_controls.h"
#include "core/tour_plan.h"
#include "core_fixture.h"
#include "samples/temp_folder.h"

namespace vexbed::core {
namespace {

using test::Record;
using test::ScratchFolder;

struct PopupRow {
  const char* name;
  std::string records;
  int count;
  std::string popup;
};

TEST(TestBedBookmarkPopup, ShowsEachRecordIndentedWithItsPage) {
  // The heading repeats the given count rather than counting lines: the record without CR LF still
  // gives "Bookmarks found: 2" above a single title. Level 2 becomes four blanks and page
  // 0000000007 becomes 7.
  const PopupRow rows[] = {
      {"three records, four lines", Record(0, 1, "One") + Record(1, 2, "Two") + Record(2, 30, "Three"), 3,
       "Bookmarks found: 3\r\nOne (page 1)\r\n  Two (page 2)\r\n    Three (page 30)"},
      {"level 2 is four blanks, page without zeros", Record(2, 7, "Deep"), 1,
       "Bookmarks found: 1\r\n    Deep (page 7)"},
      {"title keeps its bars", Record(0, 1, "a|b"), 1, "Bookmarks found: 1\r\na|b (page 1)"},
      {"trailing blanks of a title go", Record(0, 1, "Title   "), 1, "Bookmarks found: 1\r\nTitle (page 1)"},
      {"last record without CR LF is not shown", Record(0, 1, "One") + test::Chopped(Record(0, 2, "Two"), 2), 2,
       "Bookmarks found: 2\r\nOne (page 1)"},
      {"empty title", Record(0, 4, ""), 1, "Bookmarks found: 1\r\n (page 4)"},
      {"title cut at 255 characters", Record(0, 1, std::string(300, 'x')), 1,
       "Bookmarks found: 1\r\n" + std::string(255, 'x') + " (page 1)"},
  };
  for (const PopupRow& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(BookmarkPopup(row.records, row.count), row.popup);
  }
}

TEST(TestBedBookmarkPopup, IsCutAt4096Characters) {
  std::string records;
  // Each line takes 200 letters, a page note of at least 9 characters and CR LF, so forty lines
  // come to over 8,400 characters and the cut must act.
  for (int i = 0; i < 40; ++i) records += Record(0, i + 1, std::string(200, 'b'));
  EXPECT_EQ(BookmarkPopup(records, 40).size(), std::size_t{kBookmarkPopupChars});
}

TEST(TestBedMessage, BarsAndLineBreaksStartNewLines) { EXPECT_EQ(DisplayText("a|b\r\nc"), "a\nb\nc"); }

TEST(TestBedSampleFiles, ListingMatchesIgnoringCaseFilesOnlyInNameOrder) {
  ScratchFolder folder;
  // Written out of order, so a sorted result cannot come from the order of creation. d.jpeg and
  // e.jpg.txt are near misses that the pattern has to refuse.
  for (const char* name : {"b.jpg", "a.jpg", "c.JPG", "d.jpeg", "e.jpg.txt"}) {
    folder.Write(std::string("Jpgs/") + name, "x");
  }
  folder.MakeFolder("Jpgs/folder.jpg");
  std::vector<std::string> expected{"a.jpg", "b.jpg", "c.JPG"};
  // Only where case matters can B.jpg stand beside b.jpg; elsewhere the write would land in the
  // same file. The two names tie when case is ignored, and the capital comes first.
  if (test::kCaseSensitiveNames) {
    folder.Write("Jpgs/B.jpg", "x");
    expected.insert(expected.begin() + 1, "B.jpg");
  }
  EXPECT_EQ(MatchingFiles(folder.File("Jpgs"), "*.jpg"), expected);
  EXPECT_EQ(MatchingFiles(folder.File("Missing"), "*.jpg"), std::vector<std::string>());
}

TEST(TestBedSampleFiles, TiffPatternDoesNotMatchTif) {
  ScratchFolder folder;
  folder.Write("Tiff/one.tif", "x");
  folder.Write("Tiff/two.TIFF", "x");
  EXPECT_EQ(MatchingFiles(folder.File("Tiff"), "*.tiff"), std::vector<std::string>{"two.TIFF"});
}

TEST(TestBedSampleFiles, SampleNamesAreFoundIgnoringCase) {
  ScratchFolder folder;
  folder.Write("good.pdf", "x");
  folder.Write("MERGEPDF/x.pdf", "x");
  const std::string& cur = folder.Path();
  EXPECT_EQ(SamplePath(cur, "Good.Pdf"), cur + test::AsFound("/good.pdf", "/Good.Pdf"));
  EXPECT_EQ(SamplePath(cur, "Mergepdf"), cur + test::AsFound("/MERGEPDF", "/Mergepdf"));
  // Nothing fits this name, so it comes back as asked for, joined to the folder.
  EXPECT_EQ(SamplePath(cur, "Bad.Pdf"), cur + "/Bad.Pdf");
  // With good.pdf and Good.Pdf both present, the exact spelling wins over the one that differs by
  // case.
  if (test::kCaseSensitiveNames) {
    folder.Write("Good.Pdf", "x");
    EXPECT_EQ(SamplePath(cur, "Good.Pdf"), cur + "/Good.Pdf");
  }
}

TEST(TestBedSampleFiles, FoundFollowsARenamedSample) {
  ScratchFolder folder;
  // The folder is still empty here, so In gives the plain names. Found looks at the disk when
  // called, which is why the same `paths` object can later lead to GOOD.PDF.
  const SamplePaths paths = SamplePaths::In(folder.Path());
  EXPECT_EQ(paths.good_pdf, folder.Path() + "/Good.Pdf");
  EXPECT_EQ(paths.merge_output, folder.Path() + "/Merged_From_Folder.pdf");
  folder.Write("GOOD.PDF", "x");
  EXPECT_EQ(paths.Found().good_pdf, folder.Path() + test::AsFound("/GOOD.PDF", "/Good.Pdf"));
  EXPECT_TRUE(IsFile(paths.Found().good_pdf));
  EXPECT_EQ(paths.Found().bad_pdf, folder.Path() + "/Bad.Pdf");
}

TEST(TestBedSampleFiles, DeepFoldersAreNeverCutShort) {
  ScratchFolder folder;
  const std::string part(120, 'd');
  // Four parts of 120 and three slashes make 483 characters. A slash before them and "/Good.Pdf"
  // after them bring that to 493, so the scratch path has to add at least 20 for the check against
  // 512 to hold.
  const std::string deep = part + "/" + part + "/" + part + "/" + part;
  folder.MakeFolder(deep);
  const SamplePaths paths = SamplePaths::In(folder.File(deep));
  EXPECT_GT(paths.good_pdf.size(), 512u);
  EXPECT_TRUE(paths.good_pdf.ends_with("/Good.Pdf"));
}

std::string ReadBack(const std::string& path) { return nvtest::ReadFile(path); }

struct IniRow {
  const char* name;
  // nullopt means that no file exists at the start, which is not the same as an empty file.
  std::optional<std::string> before;
  std::string after;
};

// One value set in a given file: the file as written afterwards, and the
// value read back.
TEST(TestBedIniFile, EditsOnlyTheKeysLine) {
  // A replaced line is written anew, so blanks around it go and the key takes the caller's
  // spelling, while its CR LF stays. A new key goes after the last line of the section that is not
  // blank. In the last row neither "=" nor a bare "XPos" counts as the key, so a line is added.
  const IniRow rows[] = {
      {"no file", std::nullopt, "[TestBed]\nXPos=7\n"},
      {"key replaced, names ignoring case", "[testbed]\r\n xpos = 1 \r\nYPos=2\r\n",
       "[testbed]\r\nXPos=7\r\nYPos=2\r\n"},
      {"key added before the blank lines", "[TestBed]\nYPos=2\n\n[About]\nXPos=3\n",
       "[TestBed]\nYPos=2\nXPos=7\n\n[About]\nXPos=3\n"},
      {"section added after a blank line", "junk\n[About]\nXPos=3", "junk\n[About]\nXPos=3\n\n[TestBed]\nXPos=7\n"},
      {"first of two sections", "[TestBed]\nXPos=1\n[TestBed]\nXPos=2\n", "[TestBed]\nXPos=7\n[TestBed]\nXPos=2\n"},
      {"key of another section untouched", "XPos=0\n[Main]\nXPos=1\n",
       "XPos=0\n[Main]\nXPos=1\n\n[TestBed]\nXPos=7\n"},
      {"header with a comment after it", "[TestBed] ; window\n=\nXPos\n", "[TestBed] ; window\n=\nXPos\nXPos=7\n"},
  };
  for (const IniRow& row : rows) {
    SCOPED_TRACE(row.name);
    ScratchFolder folder;
    const std::string path = folder.File("Vexbed.INI");
    if (row.before) folder.Write("Vexbed.INI", *row.before);
    IniFile ini(path);
    ini.SetValue("TestBed", "XPos", "7");
    EXPECT_EQ(ini.Value("TESTBED", "xpos"), std::optional<std::string>("7"));
    ASSERT_TRUE(ini.Save());
    EXPECT_EQ(ReadBack(path), row.after);
    EXPECT_EQ(IniFile(path).Value("TestBed", "XPos"), std::optional<std::string>("7"));
  }
}

TEST(TestBedIniFile, ReadsTrimmedValuesAndNothingElse) {
  // The first line stands before any section and so belongs to none; the value for Main has to be
  // No.
  const IniLines ini("Maximize=Yes\n[Main]\r\nMaximize = No \r\nWidth=\n");
  EXPECT_EQ(ini.Value("Main", "Maximize"), std::optional<std::string>("No"));
  // A key with nothing after the sign has an empty value; a missing key or section gives nullopt.
  EXPECT_EQ(ini.Value("Main", "Width"), std::optional<std::string>(""));
  EXPECT_EQ(ini.Value("Main", "Height"), std::nullopt);
  EXPECT_EQ(ini.Value("TestBed", "Maximize"), std::nullopt);
}

TEST(TestBedIniFile, ASaveThatCannotWriteSaysSo) {
  ScratchFolder folder;
  // The parent folder does not exist and is not made by Save, so the write fails and has to be
  // reported.
  IniFile ini(folder.File("Missing/Vexbed.INI"));
  ini.SetValue("Main", "XPos", "1");
  EXPECT_FALSE(ini.Save());
}

TEST(TestBedTourNames, NameEachPictureAfterItsControl) {
  // The question mark goes, letters turn small, a colon becomes a dash and the picture number
  // comes last, so ?BUTTON1:15 with picture 1 ends in 1-15-1.
  const struct {
    const char* pressed;
    int number;
    const char* name;
  } rows[] = {
      {"?BUTTON1", 1, "message-button1-1"},
      {"?BUTTON1:15", 1, "message-button1-15-1"},
      {"?BUTTON2", 3, "message-button2-3"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.pressed);
    EXPECT_EQ(TourMessageName(row.pressed, row.number), row.name);
  }
  EXPECT_EQ(TourFilePart("?TAB4_RETRIEVEMETA"), "tab4_retrievemeta");
}

// The tour presses only what both front ends have.
TEST(TestBedTourNames, EveryTabAndButtonOfThePlanExists) {
  for (const TourTab& tab : TourTabs()) {
    SCOPED_TRACE(tab.tab);
    bool found = false;
    for (const Tab& known : TestBedTabs()) found = found || std::string(known.label) == tab.tab;
    EXPECT_TRUE(found);
    for (const std::string button : tab.buttons) {
      SCOPED_TRACE(button);
      // The selected page's button is accepted by its own constant; any other label must be among
      // the action buttons.
      bool pressable = button == kSelectedPageButton;
      for (const ActionButton& known : ActionButtons()) pressable = pressable || button == known.label;
      EXPECT_TRUE(pressable);
    }
  }
}

}  // namespace
}  // namespace vexbed::core
