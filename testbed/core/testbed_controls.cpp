/*
 * Describes four tabs of the TestBed window as constant tables and ties their controls to data and
 * code by label. A front end builds a tab from its control table, then finds a display field's
 * path in one table and a pressed button's function in another. The label is the only link between
 * the tables, so a control renamed in one must be renamed in the others that list it. No state is
 * kept here: the paths come in at call time, through a member pointer or as the action's argument.
 */
#include "core/testbed_controls.h"

#include <array>

#include "core/batch_actions.h"
#include "core/extraction_actions.h"
#include "core/retrieve_actions.h"

namespace vexbed::core {

namespace {

using K = ControlKind;

constexpr const char* kJoin = "arrow_join.ico";
constexpr const char* kThumbnails = "generate-pdf-thumbnails.ico";

// Rows do not follow the screen order, so find a control by its label, not its index. Each combine
// button spans x 12 to 196 and its output name starts at x 200, four units lower: the BMP button
// is at y 105, its name at y 109. Displays have empty text because their paths are filled in later
// through kPathDisplays.
constexpr std::array kBatchTab = {
    PlacedControl{K::kBox, "?BOX1:2", "", 10, 21, 436, 75},
    PlacedControl{K::kButton, "?BUTTON1:7", "Combine folder of .BMP images to a single .PDF", 12, 105, 184, 14, kJoin},
    PlacedControl{K::kButton, "?BUTTON1:6", "Combine folder of .JPG images to a single .PDF", 12, 123, 184, 14, kJoin},
    PlacedControl{K::kButton, "?BUTTON1:8", "Combine folder of .PNG images to a single .PDF", 12, 141, 184, 14, kJoin},
    PlacedControl{K::kButton, "?BUTTON1:9", "Combine folder of .TIFF images to a single .PDF", 12, 159, 184, 14, kJoin},
    PlacedControl{K::kDisplay, "?LOC:JPGCOMBINEDPDFNAME", "", 200, 127, 246, kAuto},
    PlacedControl{K::kLabel, "?STRING2:3", "BMP Path:", 13, 22, 36, 11},
    PlacedControl{K::kDisplay, "?LOC:BMPPATH", "", 55, 22, 386, 8},
    PlacedControl{K::kCaption, "?STRING3:4", "Loc:BmpPath (CString 255)", 55, 32, 88, 6},
    PlacedControl{K::kCaption, "?STRING3:5", "Loc:JpgPath (CString 255)", 55, 50, 88, 6},
    PlacedControl{K::kDisplay, "?LOC:JPGPATH", "", 55, 40, 386, 8},
    PlacedControl{K::kLabel, "?STRING2:4", "JPG Path:", 13, 40, 36, 11},
    PlacedControl{K::kLabel, "?STRING2:5", "TIFF Path:", 13, 77, 36, 11},
    PlacedControl{K::kDisplay, "?LOC:TIFPATH", "", 55, 77, 386, 8},
    PlacedControl{K::kCaption, "?STRING3:6", "Loc:TifPath (CString 255)", 55, 86, 88, 6},
    PlacedControl{K::kCaption, "?STRING3:7", "Loc:PngPath (CString 255)", 55, 68, 88, 6},
    PlacedControl{K::kDisplay, "?LOC:PNGPATH", "", 55, 58, 386, 8},
    PlacedControl{K::kLabel, "?STRING2:6", "PNG Path:", 13, 58, 36, 11},
    PlacedControl{K::kDisplay, "?LOC:BMPCOMBINEDPDFNAME", "", 200, 109, 246, kAuto},
    PlacedControl{K::kDisplay, "?LOC:PNGCOMBINEDPDFNAME", "", 200, 145, 246, kAuto},
    PlacedControl{K::kDisplay, "?LOC:TIFCOMBINEDPDFNAME", "", 200, 163, 246, kAuto},
};

// Order matters here: the page spin is not in this table but takes its place in the tab order
// between "?BUTTON1:4" and "?BUTTON2", so these two must stay neighbours. On screen the spin
// starts at x 244, left of "?BUTTON2" at x 293.
constexpr std::array kDataExtractionTab = {
    PlacedControl{K::kButton, "?BUTTON1:3", "Extract PDF Page 1 to New JPG", 12, 36, 197, 14, kThumbnails},
    PlacedControl{K::kButton, "?BUTTON1:4", "Extract PDF Page 3 to New PDF", 12, 54, 197, 14, kThumbnails},
    PlacedControl{K::kButton, "?BUTTON2", "Extract selected page number to JPG", 293, 35, 151, 13, kThumbnails},
    PlacedControl{K::kButton, "?BUTTON1:14", "Extract pages 1, 3-5 from Good.Pdf to a new PDF", 244, 53, 200, 14, kThumbnails},
    PlacedControl{K::kHeading, "?STRING4", "Image Extraction from PDF", 12, 26, 166, 8},
    PlacedControl{K::kHeading, "?STRING4:2", "PDF Extraction", 12, 81, 166, 8},
    PlacedControl{K::kButton, "?BUTTON1:18", "Extract each PDF page to separate PDF pages", 12, 92, 197, 14, kThumbnails},
    PlacedControl{K::kButton, "?BUTTON1:20", "Extract PDF Bookmarks", 12, 110, 197, 14, kThumbnails},
    PlacedControl{K::kButton, "?BUTTON1:19", "Extract PDF text to Clarion String Variable", 244, 92, 200, 14, kThumbnails},
    PlacedControl{K::kButton, "?BUTTON1:16", "Merge PDF files into single .PDF", 12, 142, 197, 14, kJoin},
    PlacedControl{K::kDisplay, "?LOC:MERGEOUTPUT", "", 12, 160, 434, 8},
    PlacedControl{K::kCaption, "?STRING3:8", "Loc:MergeOutput (CString 512)", 12, 169, 88, 6},
    PlacedControl{K::kHeading, "?STRING4:5", "Merge PDF Files", 12, 132, 166, 8},
};

// None of these five buttons has a row in kActionButtons, so a front end must handle them apart
// from the actions. The first two open the combined JPG file, whose path is displayed on the Batch
// tab and not here.
constexpr std::array kViewerTab = {
    PlacedControl{K::kButton, "?BUTTON1:10", "View combined .JPG -> PDF File (Default Options)", 12, 24, 246, 14, "view.ico"},
    PlacedControl{K::kButton, "?BUTTON1:11", "View combined .JPG -> PDF File (No Print, Window Title Override)", 12, 42, 246, 14, "view.ico"},
    PlacedControl{K::kButton, "?BUTTON1:22", "View Good.Pdf within viewer (page rotation)", 12, 61, 181, 14, "View2.ico"},
    PlacedControl{K::kButton, "?BUTTON1:13", "View Textsearch.Pdf within viewer", 12, 79, 181, 14, "View2.ico"},
    PlacedControl{K::kButton, "?BUTTON1:21", "View Bookmarks.Pdf within viewer", 12, 98, 181, 14, "View2.ico"},
    PlacedControl{K::kDisplay, "?LOC:TEXTSEARCHPDFNAME:2", "", 200, 83, 246, kAuto},
    PlacedControl{K::kDisplay, "?LOC:BOOKMARKPDFNAME", "", 200, 101, 246, kAuto},
    PlacedControl{K::kDisplay, "?LOC:GOODPDFNAME", "", 200, 64, 246, kAuto},
};

// kAuto (-1) stands in for some sizes, such as the width of "?STRING3" and the height of
// "?BUTTON1", so test for it before scaling. The box covers y 22 to 77 and holds the three path
// rows, whose last caption ends at 68 + 6 = 74.
constexpr std::array kRetrieveTab = {
    PlacedControl{K::kBox, "?BOX1", "", 10, 22, 436, 55},
    PlacedControl{K::kLabel, "?STRING1", "Current Path: ", 14, 26, 44, 11},
    PlacedControl{K::kDisplay, "?LOC:PATHBADPDF", "", 62, 60, 381, 7},
    PlacedControl{K::kLabel, "?STRING2:2", "Bad PDF:", 14, 60, 44, 11},
    PlacedControl{K::kCaption, "?STRING3:3", "Loc:PathGoodPDF (CString255)", 62, 52, 88, 6},
    PlacedControl{K::kDisplay, "?LOC:PATHGOODPDF", "", 62, 44, 381, 8},
    PlacedControl{K::kLabel, "?STRING2", "Good PDF:", 14, 44, 44, 11},
    PlacedControl{K::kCaption, "?STRING3", "Loc:CurrentPath (CString 255)", 62, 35, kAuto, 6},
    PlacedControl{K::kDisplay, "?LOC:CURRENTPATH", "", 62, 26, 381, 8},
    PlacedControl{K::kCaption, "?STRING3:2", "Loc:PathBadPDF (CString 255)", 62, 68, 88, 6},
    PlacedControl{K::kButton, "?BUTTON1", "Test the Nolvane DLL connection", 12, 93, 184, kAuto, "batch-process.ico"},
    PlacedControl{K::kButton, "?BUTTON1:2", "Retrieve Page Count from the PDF", 12, 110, 184, 14, "select.ico"},
    PlacedControl{K::kButton, "?BUTTON1:5", "Check if Known Bad PDF will Hang This App", 260, 93, 184, 14, "crash_test_dummy.ico"},
    PlacedControl{K::kButton, "?BUTTON1:15", "Batch Retrieve PDF Metadata from Good.PDF", 260, 110, 184, 14, "select.ico"},
    PlacedControl{K::kButton, "?BUTTON1:12", "Search for a word on a single PDF page", 12, 153, 184, 14, "search.ico"},
    PlacedControl{K::kButton, "?BUTTON1:17", "Search for a word through the entire PDF", 12, 170, 184, 14, "search.ico"},
    PlacedControl{K::kDisplay, "?LOC:TEXTSEARCHPDFNAME", "", 200, 157, 246, kAuto},
    PlacedControl{K::kDisplay, "?LOC:TEXTSEARCHPDFNAME:3", "", 200, 174, 246, kAuto},
    PlacedControl{K::kHeading, "?STRING4:3", "Retrieve PDF Data", 12, 82, 166, 8},
    PlacedControl{K::kHeading, "?STRING4:4", "Text Search Within a PDF", 12, 142, 166, 8},
};

using P = SamplePaths;
// Has one row for each kDisplay control of the four tabs, paired by label and not by position. A
// member pointer names a field without holding a SamplePaths, so the same table reads whichever
// object the caller has, as paths.*path. Three labels share textsearch_pdf because the file is
// shown in three places, while the two Good.pdf fields read separate members, good_pdf and
// good_pdf_view.
constexpr std::array kPathDisplays = {
    PathDisplay{"?LOC:CURRENTPATH", &P::current},
    PathDisplay{"?LOC:PATHGOODPDF", &P::good_pdf},
    PathDisplay{"?LOC:PATHBADPDF", &P::bad_pdf},
    PathDisplay{"?LOC:BMPPATH", &P::bmp_folder},
    PathDisplay{"?LOC:JPGPATH", &P::jpg_folder},
    PathDisplay{"?LOC:PNGPATH", &P::png_folder},
    PathDisplay{"?LOC:TIFPATH", &P::tif_folder},
    PathDisplay{"?LOC:BMPCOMBINEDPDFNAME", &P::bmp_combined},
    PathDisplay{"?LOC:JPGCOMBINEDPDFNAME", &P::jpg_combined},
    PathDisplay{"?LOC:PNGCOMBINEDPDFNAME", &P::png_combined},
    PathDisplay{"?LOC:TIFCOMBINEDPDFNAME", &P::tif_combined},
    PathDisplay{"?LOC:TEXTSEARCHPDFNAME", &P::textsearch_pdf},
    PathDisplay{"?LOC:TEXTSEARCHPDFNAME:2", &P::textsearch_pdf},
    PathDisplay{"?LOC:TEXTSEARCHPDFNAME:3", &P::textsearch_pdf},
    PathDisplay{"?LOC:MERGEOUTPUT", &P::merge_output},
    PathDisplay{"?LOC:BOOKMARKPDFNAME", &P::bookmarks_pdf},
    PathDisplay{"?LOC:GOODPDFNAME", &P::good_pdf_view},
};

// The number in a label tells neither place nor action: "?BUTTON1:7" combines BMP files,
// "?BUTTON1:6" JPG files. The shared signature lets a caller run each row the same way, so a
// function that needs a further argument cannot go in this table.
constexpr std::array kActionButtons = {
    ActionButton{"?BUTTON1", TestConnection},
    ActionButton{"?BUTTON1:2", RetrievePageCount},
    ActionButton{"?BUTTON1:5", CheckBadPdf},
    ActionButton{"?BUTTON1:15", RetrieveMetadata},
    ActionButton{"?BUTTON1:12", SearchSinglePage},
    ActionButton{"?BUTTON1:17", SearchWholePdf},
    ActionButton{"?BUTTON1:3", ExtractPageOneToJpg},
    ActionButton{"?BUTTON1:4", ExtractPageThreeToPdf},
    ActionButton{"?BUTTON1:14", ExtractSelectedPages},
    ActionButton{"?BUTTON1:18", SplitIntoPages},
    ActionButton{"?BUTTON1:20", ExtractBookmarks},
    ActionButton{"?BUTTON1:19", ExtractPageText},
    ActionButton{"?BUTTON1:16", MergeFolder},
    ActionButton{"?BUTTON1:7", CombineBmp},
    ActionButton{"?BUTTON1:6", CombineJpg},
    ActionButton{"?BUTTON1:8", CombinePng},
    ActionButton{"?BUTTON1:9", CombineTiff},
};

}  // namespace

// The span views static storage, so callers may keep it for the whole run and have nothing to
// free.
std::span<const PathDisplay> PathDisplays() { return kPathDisplays; }
std::span<const ActionButton> ActionButtons() { return kActionButtons; }

// The Overview tab has no such table; kOverviewUnits places its text box. Each span carries its
// row count, so adding a control changes only the table.
std::span<const PlacedControl> BatchTabControls() { return kBatchTab; }
std::span<const PlacedControl> DataExtractionTabControls() { return kDataExtractionTab; }
std::span<const PlacedControl> ViewerTabControls() { return kViewerTab; }
std::span<const PlacedControl> RetrieveTabControls() { return kRetrieveTab; }

}  // namespace vexbed::core
