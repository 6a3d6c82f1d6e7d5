// The fixed sample names of the TestBed window, found in the current folder
// as the original platform finds them: regardless of letter case. Paths are
// joined with "/" and never cut short.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vexbed {

// folder + "/" + the entry of `folder` whose name equals `name` ignoring
// case (the exact spelling first, then the first in name order), or
// folder + "/" + name when there is none.
QString SamplePath(const QString& folder, const QString& name);

// The names of the files (not folders) in `folder` that match the wildcard
// `pattern` ignoring case, in name order: ignoring case first, then by
// bytes, so "A.jpg" comes right before "a.jpg". Empty when the folder is
// missing.
QStringList MatchingFiles(const QString& folder, const QString& pattern);

// Orders names ignoring case first, then by bytes.
bool NameOrder(const QString& left, const QString& right);

// A path as the bytes the library reads.
QByteArray PathBytes(const QString& path);

// The paths a TestBed window shows, derived once when it opens from the
// fixed names as written.
struct SamplePaths {
  QString current;
  QString good_pdf;        // "Good.Pdf"
  QString bad_pdf;         // "Bad.Pdf"
  QString bmp_folder;      // "Bmp"
  QString jpg_folder;      // "Jpgs"
  QString png_folder;      // "Png"
  QString tif_folder;      // "Tiff"
  QString bmp_combined;    // "BMPCombined.Pdf"
  QString jpg_combined;    // "JPGCombined.Pdf"
  QString png_combined;    // "PNGCombined.Pdf"
  QString tif_combined;    // "TIFFCombined.Pdf"
  QString textsearch_pdf;  // "Textsearch.Pdf"
  QString merge_output;    // "Merged_From_Folder.pdf"
  QString bookmarks_pdf;   // "Bookmarks.pdf"
  QString good_pdf_view;   // "Good.pdf", shown on the PDF Viewer tab

  static SamplePaths In(const QString& folder);
  // The same paths with each input name matched in the folder as it is now,
  // so that a sample restored or renamed after the window opened is found.
  SamplePaths Found() const;
  // An output name inside the current folder, used as written.
  QString Output(const QString& name) const { return current + QLatin1Char('/') + name; }
};

}  // namespace vexbed
