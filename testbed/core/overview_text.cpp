/*
 * Joins a fixed array of lines into one text. The lines are constants and the text is built anew
 * on each call, so nothing is shared between callers. A line is added or dropped in the array
 * alone, since its length is deduced and the loop follows it. An empty entry makes the blank line
 * between two groups.
 */
#include "core/overview_text.h"

#include <array>

namespace vexbed::core {

std::string OverviewText() {
  // The comma ends an entry, not the closing quote: neighbouring literals without a comma join
  // into one line, which is how the long entries are wrapped here. A comma left out by mistake
  // would therefore merge two lines without a compile error. The element type is deduced as const
  // char*, so the array holds pointers to the literals and no text is copied before the loop runs.
  static constexpr std::array kLines = {
      "Nolvane Overview",
      "",
      "A Win32 PDF toolkit for Clarion applications.",
      "",
      "CONNECTION AND PDF CHECKS",
      "NV_TestConnection - returns 12345 to confirm that the library can be called.",
      "NV_CheckPDF - tries to open the PDF and load page 1; 0 when both succeed, 1 when the file "
      "should be skipped; the check has no time-out.",
      "NV_GetPageCount - the number of pages.",
      "",
      "EXPORT PDF PAGES TO JPEG",
      "NV_ExtractJPG - renders one page to a JPEG at the requested width and quality; page, width "
      "and quality are passed as variables by reference.",
      "NV_ExtractTest - the same export from one pipe-delimited command text.",
      "",
      "COPY, SPLIT, MERGE, AND ROTATE PDFS",
      "NV_SavePDFPages - copies selected pages into a new PDF; accepts lists and ranges such as "
      "1,3-5 and keeps the requested order.",
      "NV_SplitPDF - writes each page to its own numbered PDF in a new folder and returns the "
      "number of files.",
      "NV_MergePDFs - combines several PDFs in the given order and reports the position of a failing input.",
      "NV_RotatePDFPage - rotates one page and saves a new copy of the whole PDF, the other pages "
      "unchanged.",
      "NV_RotatePDFAllPages - rotates every page by the requested angle into a new copy; 180 "
      "degrees corrects an upside-down scan.",
      "",
      "METADATA, TEXT, AND BOOKMARKS",
      "NV_GetPDFMetadata - reads one field such as Title, Author, Keywords or CreationDate into a "
      "text buffer.",
      "NV_SearchPDFPage - counts case-insensitive matches on one page.",
      "NV_FindPDFText - searches forward from a start page and returns the first matching page and "
      "its match count.",
      "NV_GetPDFPageText - copies a page's text into a buffer and returns the number of UTF-8 "
      "bytes written.",
      "NV_GetPDFBookmarks - lists titles, nesting levels and destination pages of the bookmarks "
      "that point into the PDF.",
      "",
      "BUILD A PDF FROM IMAGES",
      "NV_BeginImagePDF - starts a job and returns its id through a variable.",
      "NV_AddImageFile - adds a BMP, JPG, PNG or TIFF; each frame of a multi-page TIFF becomes a page.",
      "NV_AddJPGPage - adds a JPEG directly as one page.",
      "NV_FinishImagePDF - saves and verifies the PDF, then releases the job.",
      "NV_AbortImagePDF - cancels the job and removes its temporary output.",
      "",
      "VIEW AND PRINT PDFS",
      "NV_ViewPDF - the resizable viewer with page navigation, zoom, text search, a custom title "
      "and optional printing.",
      "  Bookmarks - shown when the PDF has bookmarks pointing to its pages; open the list and "
      "pick one to jump to its page.",
      "  Rotate 180 - turns the current page or all pages, saves a new PDF and shows the saved "
      "copy at the same page.",
      "NV_PrintPDF - opens the Windows print dialog for printer, page ranges and copies.",
      "Page numbers start at 1. Text search and extraction use the text already in the PDF.",
  };
  std::string text;
  for (std::size_t i = 0; i < kLines.size(); ++i) {
    // The separator goes before each line but the first, so the text does not end in CR LF. An
    // empty entry still gets its separator: "A", "", "B" become A, two CR LF pairs, then B.
    if (i > 0) text += "\r\n";
    text += kLines[i];
  }
  return text;
}

}  // namespace vexbed::core
