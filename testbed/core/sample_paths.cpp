/*
 * Builds the sample paths from fixed names and finds the entries they mean even where the file
 * system tells letter cases apart. SamplePaths::In only joins names to the folder, without looking
 * at the disk; Found returns a copy whose input paths have been looked up by SamplePath.
 * SamplePath and MatchingFiles both list the folder through EntryNames, which sorts, so the
 * system's own listing order does not affect the outcome.
 */
#include "core/sample_paths.h"

#include <algorithm>
#include <system_error>

#include "core/files.h"
#include "core/text.h"

namespace vexbed::core {

namespace {

std::string Join(const std::string& folder, std::string_view name) { return folder + '/' + std::string(name); }

// The names in `folder`, folders among them only when `folders` says so.
std::vector<std::string> EntryNames(const std::string& folder, bool folders) {
  std::vector<std::string> names;
  std::error_code error;
  // A folder that cannot be opened sets `error`, so the loop does not run and the list is empty.
  // An error on the way ends the loop and keeps the names read so far.
  for (std::filesystem::directory_iterator it(FsPath(folder), error), end; !error && it != end;
       it.increment(error)) {
    std::error_code kind_error;
    if (!folders && it->is_directory(kind_error)) continue;
    names.push_back(Utf8Path(it->path().filename()));
  }
  std::sort(names.begin(), names.end(), NameOrder);
  return names;
}

}  // namespace

bool NameOrder(std::string_view left, std::string_view right) {
  const int folded = CompareIgnoringCase(left, right);
  if (folded != 0) return folded < 0;
  // Breaking ties by bytes gives names that differ only in case a fixed order, and so makes the
  // first match in SamplePath predictable.
  return left < right;
}

std::string SamplePath(const std::string& folder, std::string_view name) {
  if (FileExists(Join(folder, name))) return Join(folder, name);
  // Folders are listed too, because samples such as "Bmp" are folders.
  for (const std::string& entry : EntryNames(folder, true)) {
    if (EqualIgnoringCase(entry, name)) return Join(folder, entry);
  }
  return Join(folder, name);
}

std::vector<std::string> MatchingFiles(const std::string& folder, std::string_view pattern) {
  std::vector<std::string> names = EntryNames(folder, false);
  std::erase_if(names, [pattern](const std::string& name) { return !WildcardMatchIgnoringCase(pattern, name); });
  return names;
}

SamplePaths SamplePaths::In(const std::string& folder) {
  SamplePaths paths;
  paths.current = folder;
  paths.good_pdf = paths.Output("Good.Pdf");
  paths.bad_pdf = paths.Output("Bad.Pdf");
  paths.bmp_folder = paths.Output("Bmp");
  paths.jpg_folder = paths.Output("Jpgs");
  paths.png_folder = paths.Output("Png");
  paths.tif_folder = paths.Output("Tiff");
  paths.bmp_combined = paths.Output("BMPCombined.Pdf");
  paths.jpg_combined = paths.Output("JPGCombined.Pdf");
  paths.png_combined = paths.Output("PNGCombined.Pdf");
  paths.tif_combined = paths.Output("TIFFCombined.Pdf");
  paths.textsearch_pdf = paths.Output("Textsearch.Pdf");
  paths.merge_output = paths.Output("Merged_From_Folder.pdf");
  paths.bookmarks_pdf = paths.Output("Bookmarks.pdf");
  // Differs from good_pdf only in case, so after Found both can name the same entry.
  paths.good_pdf_view = paths.Output("Good.pdf");
  return paths;
}

SamplePaths SamplePaths::Found() const {
  SamplePaths found = *this;
  // Only inputs are listed. The combined PDFs and merge_output are written rather than looked up,
  // so they keep their fixed spelling.
  for (std::string SamplePaths::*input :
       {&SamplePaths::good_pdf, &SamplePaths::bad_pdf, &SamplePaths::bmp_folder, &SamplePaths::jpg_folder,
        &SamplePaths::png_folder, &SamplePaths::tif_folder, &SamplePaths::textsearch_pdf,
        &SamplePaths::bookmarks_pdf, &SamplePaths::good_pdf_view}) {
    const std::string& path = this->*input;
    // The name is what follows the last "/", the one Output put there: "/data/Good.Pdf" gives
    // "Good.Pdf". It is read from this object while the copy is changed.
    found.*input = SamplePath(current, std::string_view(path).substr(path.rfind('/') + 1));
  }
  return found;
}

}  // namespace vexbed::core
