// The fixed sample names of the TestBed window and where they are found in
// the current folder: regardless of letter case, as Windows finds them.
// Paths are UTF-8, joined with "/" and never cut short.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vexbed::core {

// folder + "/" + the entry of `folder` whose name equals `name` ignoring
// case (the exact spelling first, then the first in name order), or
// folder + "/" + name when there is none.
std::string SamplePath(const std::string& folder, std::string_view name);

// The names of the entries of `folder` that are not folders and match the
// wildcard `pattern` ("*" and "?") ignoring case, in name order. Empty when
// the folder is missing.
std::vector<std::string> MatchingFiles(const std::string& folder, std::string_view pattern);

// Orders names ignoring case first, then by bytes, so "A.jpg" comes right
// before "a.jpg".
bool NameOrder(std::string_view left, std::string_view right);

// The paths a TestBed window shows, derived once when it opens from the
// fixed names as written.
struct SamplePaths {
  std::string current;
  std::string good_pdf;        // "Good.Pdf"
  std::string bad_pdf;         // "Bad.Pdf"
  std::string bmp_folder;      // "Bmp"
  std::string jpg_folder;      // "Jpgs"
  std::string png_folder;      // "Png"
  std::string tif_folder;      // "Tiff"
  std::string bmp_combined;    // "BMPCombined.Pdf"
  std::string jpg_combined;    // "JPGCombined.Pdf"
  std::string png_combined;    // "PNGCombined.Pdf"
  std::string tif_combined;    // "TIFFCombined.Pdf"
  std::string textsearch_pdf;  // "Textsearch.Pdf"
  std::string merge_output;    // "Merged_From_Folder.pdf"
  std::string bookmarks_pdf;   // "Bookmarks.pdf"
  std::string good_pdf_view;   // "Good.pdf", shown on the PDF Viewer tab

  static SamplePaths In(const std::string& folder);
  // The same paths with each input name matched in the folder as it is now,
  // so that a sample restored or renamed after the window opened is found.
  SamplePaths Found() const;
  // A name inside the current folder, used as written.
  std::string Output(std::string_view name) const { return current + '/' + std::string(name); }
};

}  // namespace vexbed::core
