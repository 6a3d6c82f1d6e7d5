/*
 * Supplies the help text about the PDF library as one string, put together from a fixed list of
 * lines. It keeps no state and reads nothing, so each call builds the same text again. The
 * descriptions are typed by hand and tied to no declaration, so a change in how a library call
 * behaves has to be carried over here as well.
 */
#include "shell/overview_text.h"

#include <QStringList>

namespace vexbed {

// Some statements here are also relied on by the extraction actions: page lists such as 1,3-5 for
// NV_SavePDFPages, the file count returned by NV_SplitPDF, the byte count returned by
// NV_GetPDFPageText, and page, width and quality passed by reference to NV_ExtractJPG. Keep both
// sides in agreement when one changes.
QString OverviewText() {
  // Each list element is one line of the result, and an empty QString makes a blank line between
  // blocks. Where a sentence is spread over two literals inside one QStringLiteral, the compiler
  // joins them into a single line, so the first part must end with its own space or two words run
  // together. Two leading spaces mark the entries that belong to the viewer above them.
  const QStringList lines = {
      QStringLiteral("Nolvane Overview"),
      QString(),
      QStringLiteral("A Win32 PDF toolkit for Clarion applications."),
      QString(),
      QStringLiteral("CONNECTION AND PDF CHECKS"),
      QStringLiteral("NV_TestConnection - returns 12345 to confirm that the library can be called."),
      QStringLiteral("NV_CheckPDF - tries to open the PDF and load page 1; 0 when both succeed, 1 when "
                     "the file should be skipped; the check has no time-out."),
      QStringLiteral("NV_GetPageCount - the number of pages."),
      QString(),
      QStringLiteral("EXPORT PDF PAGES TO JPEG"),
      QStringLiteral("NV_ExtractJPG - renders one page to a JPEG at the requested width and quality; "
                     "page, width and quality are passed as variables by reference."),
      QStringLiteral("NV_ExtractTest - the same export from one pipe-delimited command text."),
      QString(),
      QStringLiteral("COPY, SPLIT, MERGE, AND ROTATE PDFS"),
      QStringLiteral("NV_SavePDFPages - copies selected pages into a new PDF; accepts lists and ranges "
                     "such as 1,3-5 and keeps the requested order."),
      QStringLiteral("NV_SplitPDF - writes each page to its own numbered PDF in a new folder and returns "
                     "the number of files."),
      QStringLiteral("NV_MergePDFs - combines several PDFs in the given order and reports the position "
                     "of a failing input."),
      QStringLiteral("NV_RotatePDFPage - rotates one page and saves a new copy of the whole PDF, the "
                     "other pages unchanged."),
      QStringLiteral("NV_RotatePDFAllPages - rotates every page by the requested angle into a new copy; "
                     "180 degrees corrects an upside-down scan."),
      QString(),
      QStringLiteral("METADATA, TEXT, AND BOOKMARKS"),
      QStringLiteral("NV_GetPDFMetadata - reads one field such as Title, Author, Keywords or "
                     "CreationDate into a text buffer."),
      QStringLiteral("NV_SearchPDFPage - counts case-insensitive matches on one page."),
      QStringLiteral("NV_FindPDFText - searches forward from a start page and returns the first "
                     "matching page and its match count."),
      QStringLiteral("NV_GetPDFPageText - copies a page's text into a buffer and returns the number of "
                     "UTF-8 bytes written."),
      QStringLiteral("NV_GetPDFBookmarks - lists titles, nesting levels and destination pages of the "
                     "bookmarks that point into the PDF."),
      QString(),
      QStringLiteral("BUILD A PDF FROM IMAGES"),
      QStringLiteral("NV_BeginImagePDF - starts a job and returns its id through a variable."),
      QStringLiteral("NV_AddImageFile - adds a BMP, JPG, PNG or TIFF; each frame of a multi-page TIFF "
                     "becomes a page."),
      QStringLiteral("NV_AddJPGPage - adds a JPEG directly as one page."),
      QStringLiteral("NV_FinishImagePDF - saves and verifies the PDF, then releases the job."),
      QStringLiteral("NV_AbortImagePDF - cancels the job and removes its temporary output."),
      QString(),
      QStringLiteral("VIEW AND PRINT PDFS"),
      QStringLiteral("NV_ViewPDF - the resizable viewer with page navigation, zoom, text search, a "
                     "custom title and optional printing."),
      QStringLiteral("  Bookmarks - shown when the PDF has bookmarks pointing to its pages; open the "
                     "list and pick one to jump to its page."),
      QStringLiteral("  Rotate 180 - turns the current page or all pages, saves a new PDF and shows the "
                     "saved copy at the same page."),
      QStringLiteral("NV_PrintPDF - opens the Windows print dialog for printer, page ranges and copies."),
      QStringLiteral("Page numbers start at 1. Text search and extraction use the text already in the PDF."),
  };
  // The separator goes between lines only, so the text does not end with a line break. The first
  // three elements become "Nolvane Overview", CR LF, CR LF, and then the sentence about the
  // toolkit.
  return lines.join(QStringLiteral("\r\n"));
}

}  // namespace vexbed
