// The core's rules for the windows: the viewer's navigation, page steps,
// go-to check, find start and outcomes, the PDF Viewer tab's presses, the
// window placement kept in the INI file, window units and the Overview.
#include <gtest/gtest.h>

#include "core/ini_file.h"
#include "core/overview_text.h"
#include "core/shell_layout.h"
#include "core/viewer_rules.h"
#include "core/viewer_session.h"
#include "core/viewer_tab.h"
#include "core/window_placement.h"
#include "core/window_units.h"
#include "core_fixture.h"
#include "samples/fixtures.h"
#include "samples/pdf_builder.h"

namespace vexbed::core {
namespace {

TEST(TestBedViewerRules, NavigationFollowsThePage) {
  struct Row {
    const char* name;
    int current, count;
    bool first, previous, next, last, zoom;
  };
  // Page 0 stands for nothing shown yet and turns every button off, zoom too. With one page of
  // one, only zoom is left.
  const Row rows[] = {
      {"before the first page", 0, 3, false, false, false, false, false},
      {"one page of one", 1, 1, false, false, false, false, true},
      {"first of three", 1, 3, false, false, true, true, true},
      {"middle", 2, 3, true, true, true, true, true},
      {"last", 3, 3, true, true, false, false, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Navigation n = NavigationFor(row.current, row.count);
    EXPECT_EQ((std::vector<bool>{n.first, n.previous, n.next, n.last, n.zoom}),
              (std::vector<bool>{row.first, row.previous, row.next, row.last, row.zoom}));
  }
  EXPECT_EQ(PageStatus(2, 3), "Page 2 of 3");
  EXPECT_STREQ(ZoomButtonText(false), "Zoom In");
  EXPECT_STREQ(ZoomButtonText(true), "Fit Page");
  EXPECT_STREQ(ZoomButtonTooltip(true), "Fit the whole page in the window");
}

TEST(TestBedViewerRules, StepsAndTheGoToEntry) {
  EXPECT_EQ(StepTarget(PageStep::kFirst, 3, 5), 1);
  EXPECT_EQ(StepTarget(PageStep::kPrevious, 3, 5), 2);
  EXPECT_EQ(StepTarget(PageStep::kNext, 3, 5), 4);
  EXPECT_EQ(StepTarget(PageStep::kLast, 3, 5), 5);
  // The order is target, current page, page count: page 4 of 5 is reached from 3, while the page
  // shown and targets outside 1 to 5 are refused.
  EXPECT_TRUE(GoesToPage(4, 3, 5));
  EXPECT_FALSE(GoesToPage(3, 3, 5));  // the page shown
  EXPECT_FALSE(GoesToPage(0, 1, 5));
  EXPECT_FALSE(GoesToPage(6, 5, 5));
  struct Row {
    const char* entered;
    std::optional<int> page;
  };
  // Ten digits with leading zeros still give page 3. 9999999999 passes the largest 32-bit int and
  // must be refused, not wrapped into some other page.
  for (const Row& row : {Row{"2", 2}, Row{"5", 5}, Row{"0", std::nullopt}, Row{"", std::nullopt}, Row{"6", std::nullopt},
                         Row{"0000000003", 3}, Row{"9999999999", std::nullopt}, Row{"12345678901", std::nullopt}}) {
    SCOPED_TRACE(row.entered);
    EXPECT_EQ(EnteredPage(row.entered, 5), row.page);
  }
  EXPECT_EQ(PageOutsideDocument(5), (Message{"PDF Viewer", "Enter a page number from 1 to 5."}));
}

TEST(TestBedViewerRules, FindStartsAfterTheLastMatchOfTheSameText) {
  // The arguments are the page shown, the page of the last match, whether the text is the same,
  // and the page count. After a match on page 2 the search goes on at 3, after one on page 5 of 5
  // it wraps to 1. New text, or 0 for no match, starts on the page shown.
  EXPECT_EQ(FindStartPage(2, 2, true, 5), 3);
  EXPECT_EQ(FindStartPage(5, 5, true, 5), 1);
  EXPECT_EQ(FindStartPage(2, 2, false, 5), 2);
  EXPECT_EQ(FindStartPage(2, 0, true, 5), 2);
}

TEST(TestBedViewerRules, PrintAndRotateOutcomes) {
  // Both 0 and 1 pass without a message; a negative code is put into the text.
  EXPECT_EQ(PrintOutcome(0), std::nullopt);
  EXPECT_EQ(PrintOutcome(1), std::nullopt);
  EXPECT_EQ(PrintOutcome(-3), (Message{"PDF Viewer", "Could not print the PDF. DLL returned -3"}));
  EXPECT_EQ(RotateFailure(0), std::nullopt);
  EXPECT_EQ(RotateFailure(-2), (Message{"Rotate PDF", "Could not save the rotated PDF. DLL returned -2"}));
  EXPECT_EQ(SavedButNotShown("/f/a.pdf"), (Message{"Rotate PDF", "Saved /f/a.pdf but could not preview it."}));
  EXPECT_EQ(ViewingSavedCopy("/f/a.pdf"), "Viewing saved copy: /f/a.pdf");
}

TEST(TestBedViewerRules, RotateSavesACopyAndRefusesAnExistingOne) {
  test::ScratchFolder folder;
  const std::string pdf = folder.Write("three.pdf", nvtest::NumberedPdf(3));
  const std::string turned = folder.File("turned.pdf");
  // This first call has to succeed, since the file it writes is what makes the second call refuse.
  EXPECT_EQ(RotateCopy(RotateChoice::kCurrentPage, pdf, 2, turned), 0);
  const std::optional<Message> again = RotateFailure(RotateCopy(RotateChoice::kAllPages, pdf, 2, turned));
  EXPECT_EQ(again, (Message{"Rotate PDF", "The output already exists. Choose a new filename."}));
}

TEST(TestBedViewerSession, PreviewsAlternateAndAMatchIsForgottenOnTheNextPage) {
  ViewerStart start;
  start.file = "/f/x.pdf";
  start.page_count = 3;
  start.previews = PreviewFiles::Beside("/t/NVV1");
  // Two preview files take turns: BackPreview is the one not on screen, where the next page is
  // drawn, and Show swaps them. The steps below build on each other, so their order matters.
  ViewerSession session(start);
  EXPECT_EQ(session.CurrentPage(), 0);
  EXPECT_FALSE(session.ToggleZoom());  // nothing on screen yet
  EXPECT_EQ(session.BackPreview(), "/t/NVV1-a.jpg");  // page 1 went here
  session.Show(1);
  EXPECT_EQ(session.ShownPreview(), "/t/NVV1-a.jpg");
  EXPECT_EQ(session.BackPreview(), "/t/NVV1-b.jpg");
  EXPECT_TRUE(session.GoesTo(2));
  EXPECT_FALSE(session.GoesTo(1));
  EXPECT_EQ(session.FindStart("orbit"), 1);
  // A match is kept with its text and the page shown. The same text then starts one page on, while
  // other text starts on the page itself.
  session.Matched("orbit");
  EXPECT_EQ(session.FindStart("orbit"), 2);
  EXPECT_EQ(session.FindStart("moon"), 1);
  session.Show(2);
  EXPECT_EQ(session.ShownPreview(), "/t/NVV1-b.jpg");
  EXPECT_EQ(session.FindStart("orbit"), 2);  // the match was on another page
  EXPECT_TRUE(session.ToggleZoom());
  EXPECT_TRUE(session.Zoomed());
  // Switching the file leaves the page count at 3, as the last step shows.
  session.SwitchFile("/f/turned.pdf");
  EXPECT_EQ(session.File(), "/f/turned.pdf");
  EXPECT_EQ(session.StepTarget(PageStep::kLast), 3);
}

TEST(TestBedViewerTab, PressesOpenTheViewerOrAskForTheBatch) {
  test::ScratchFolder folder;
  const SamplePaths paths = SamplePaths::In(folder.Path());
  // Found runs at each press, so files written further down are seen without building `paths`
  // again. An unknown label fails the test but returns an empty press, so the lambda still has a
  // value to give.
  const auto press = [&paths](std::string_view label) {
    for (const ViewerButton& button : ViewerButtons()) {
      if (label == button.label) return PressViewerButton(button, paths.Found());
    }
    ADD_FAILURE() << "no button " << label;
    return ViewerPress{};
  };
  const Message batch_first{"Error",
                            "First, open the Batch Image -> PDF tab and run Combine folder of .JPG images to a "
                            "single .PDF. Then return here to view the combined PDF."};
  EXPECT_EQ(press("?BUTTON1:10").message, batch_first);
  EXPECT_EQ(press("?BUTTON1:11").message, batch_first);
  // While the scratch folder is empty these buttons give neither a message nor a request.
  for (const char* quiet : {"?BUTTON1:22", "?BUTTON1:13", "?BUTTON1:21"}) {
    const ViewerPress nothing = press(quiet);
    EXPECT_FALSE(nothing.message || nothing.request) << quiet;
  }
  folder.Write("JPGCombined.Pdf", nvtest::NumberedPdf(1));
  folder.Write("good.pdf", nvtest::NumberedPdf(1));
  const ViewerPress plain = press("?BUTTON1:10");
  ASSERT_TRUE(plain.request);
  EXPECT_EQ(plain.request->file_name, folder.File("JPGCombined.Pdf"));
  EXPECT_TRUE(plain.request->keep_caption);
  EXPECT_TRUE(plain.request->print_allowed);
  const ViewerPress titled = press("?BUTTON1:11");
  ASSERT_TRUE(titled.request);
  EXPECT_EQ(titled.request->title, "Print Button Disabled");
  EXPECT_FALSE(titled.request->keep_caption);
  EXPECT_FALSE(titled.request->print_allowed);
  const ViewerPress good = press("?BUTTON1:22");
  ASSERT_TRUE(good.request);
  // The button asks for Good.pdf, spelled unlike the Good.Pdf of the sample paths, so that
  // spelling is expected where case is ignored.
  EXPECT_EQ(good.request->file_name, folder.File(test::AsFound("good.pdf", "Good.pdf")));
}

TEST(TestBedWindowPlacement, WritesWhatTheWindowClosesIn) {
  struct Row {
    const char* name;
    PlacementState state;
    bool resizable;
    std::string after;
  };
  // Each row has the same rectangle, so its absence from the result is down to the state alone.
  // Width and Height are written only for a normal window that can be resized.
  const Row rows[] = {
      {"normal and resizable", {false, false, {10, 20, 300, 200}}, true,
       "[TestBed]\nMaximize=No\nMinimize=No\nXPos=10\nYPos=20\nWidth=300\nHeight=200\n"},
      {"normal, fixed size", {false, false, {10, 20, 300, 200}}, false,
       "[TestBed]\nMaximize=No\nMinimize=No\nXPos=10\nYPos=20\n"},
      {"maximized keeps no place", {true, false, {10, 20, 300, 200}}, true, "[TestBed]\nMaximize=Yes\nMinimize=No\n"},
      {"minimized keeps no place", {false, true, {10, 20, 300, 200}}, true, "[TestBed]\nMaximize=No\nMinimize=Yes\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    IniLines ini;
    WritePlacement(ini, kTestBedSection, row.state, row.resizable);
    EXPECT_EQ(ini.Bytes(), row.after);
  }
}

TEST(TestBedWindowPlacement, ReadsOnlyValidEntries) {
  // Without a readable Maximize entry the section counts for nothing: here it is missing although
  // XPos and YPos are there, and below it is neither yes nor no.
  EXPECT_EQ(ReadPlacement(IniLines("[Main]\nXPos=1\nYPos=2\n"), kMainSection, true), std::nullopt);
  EXPECT_EQ(ReadPlacement(IniLines("[Main]\nMaximize=maybe\n"), kMainSection, true), std::nullopt);
  // Width and Height count as a pair, so Height=x drops the good Width as well. A negative XPos is
  // valid and kept.
  const auto normal = ReadPlacement(IniLines("[main]\nMaximize=no\nXPos=-5\nYPos=7\nWidth=300\nHeight=x\n"), kMainSection, true);
  ASSERT_TRUE(normal);
  EXPECT_FALSE(normal->maximized);
  EXPECT_EQ(normal->position, (Point{-5, 7}));
  EXPECT_EQ(normal->size, std::nullopt);
  // The size is read although the position is missing, as the two are judged apart.
  const auto sized = ReadPlacement(IniLines("[About]\nMaximize=No\nMinimize=Yes\nWidth=3\nHeight=4\n"), kAboutSection, true);
  ASSERT_TRUE(sized);
  EXPECT_TRUE(sized->minimized);
  EXPECT_EQ(sized->position, std::nullopt);
  EXPECT_EQ(sized->size, (Size{3, 4}));
  // With false for resizable the stored size is ignored.
  const auto fixed = ReadPlacement(IniLines("[About]\nMaximize=Yes\nMinimize=Yes\nWidth=3\nHeight=4\n"), kAboutSection, false);
  ASSERT_TRUE(fixed);
  EXPECT_TRUE(fixed->maximized);
  EXPECT_FALSE(fixed->minimized);  // maximized wins
  EXPECT_EQ(fixed->size, std::nullopt);
}

TEST(TestBedWindowUnits, QuarterWidthsAndEighthHeights) {
  // 52 letters 364 pixels wide: 14 a pair of letters, 7 a letter.
  EXPECT_EQ(AverageCharWidth(364), 7);
  // 338 / 26 is 13 for a pair, and half of that, 6.5, becomes 7.
  EXPECT_EQ(AverageCharWidth(338), 7);  // 13 rounds up
  const WindowUnits units(7, 15);
  EXPECT_EQ(units.PixelsAcross(4), 7);
  EXPECT_EQ(units.PixelsDown(8), 15);
  // 456 * 7 / 4 is 798 exactly; 218 * 15 / 8 is 408.75 and rounds to 409.
  EXPECT_EQ(units.Pixels(456, 218), (Size{798, 409}));
  // Each part is rounded by itself: 10.5 and 11.25 both give 11, 778.75 gives 779 and 356.25 gives
  // 356.
  EXPECT_EQ(units.Pixels(6, 6, 445, 190), (Rect{11, 11, 779, 356}));
  // Going back restores the units of the first conversion: 409 * 8 / 15 is about 218.13 and rounds
  // to 218.
  EXPECT_EQ(units.UnitsAcross(798), 456);
  EXPECT_EQ(units.UnitsDown(409), 218);
  EXPECT_EQ(WindowUnits(0, 0).PixelsAcross(4), 1);  // a font without a size counts as one pixel
}

TEST(TestBedShellLayout, OverviewAndRequests) {
  const std::string overview = OverviewText();
  EXPECT_TRUE(overview.starts_with("Nolvane Overview\r\n\r\nA Win32 PDF toolkit for Clarion applications.\r\n"));
  EXPECT_TRUE(overview.ends_with("Text search and extraction use the text already in the PDF."));
  EXPECT_EQ(overview.find("\n\n"), std::string::npos);  // every line ends in CR LF
  EXPECT_EQ(SupportMailRequest(),
            "mailto:support@nolvane.example.com?Subject=Nolvane Support&Body=Nolvane support feedback/support question");
  EXPECT_EQ(WindowListEntry(2, "About..."), "&2 About...");
}

}  // namespace
}  // namespace vexbed::core
