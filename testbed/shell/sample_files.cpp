/*
 * Builds the sample paths from fixed names and resolves them against what the folder holds. In
 * joins every name to the folder without looking at the disk; Found later repeats the lookup for
 * the input names through SamplePath. SamplePath and MatchingFiles both sort by NameOrder, so
 * their results do not depend on the order in which the disk lists entries.
 */
#include "shell/sample_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace vexbed {

namespace {

QString Join(const QString& folder, const QString& name) { return folder + QLatin1Char('/') + name; }

QStringList SortedByName(QStringList names) {
  std::sort(names.begin(), names.end(), NameOrder);
  return names;
}

}  // namespace

bool NameOrder(const QString& left, const QString& right) {
  const int folded = left.compare(right, Qt::CaseInsensitive);
  // Only names equal apart from case reach the byte comparison, which gives them a fixed order
  // too.
  if (folded != 0) return folded < 0;
  return left.toUtf8() < right.toUtf8();
}

QString SamplePath(const QString& folder, const QString& name) {
  if (QFileInfo::exists(Join(folder, name))) return Join(folder, name);
  const QStringList entries = SortedByName(
      QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
  for (const QString& entry : entries) {
    if (entry.compare(name, Qt::CaseInsensitive) == 0) return Join(folder, entry);
  }
  // With no match the path is still returned, so a caller may get one that does not exist.
  return Join(folder, name);
}

QStringList MatchingFiles(const QString& folder, const QString& pattern) {
  QDir dir(folder);
  // QDir filters ignore case unless QDir::CaseSensitive is set.
  dir.setNameFilters({pattern});
  dir.setFilter(QDir::Files | QDir::Hidden | QDir::System);
  return SortedByName(dir.entryList());
}

QByteArray PathBytes(const QString& path) { return QFile::encodeName(path); }

SamplePaths SamplePaths::In(const QString& folder) {
  SamplePaths paths;
  // Must come first, because Output reads current.
  paths.current = folder;
  paths.good_pdf = paths.Output(QStringLiteral("Good.Pdf"));
  paths.bad_pdf = paths.Output(QStringLiteral("Bad.Pdf"));
  paths.bmp_folder = paths.Output(QStringLiteral("Bmp"));
  paths.jpg_folder = paths.Output(QStringLiteral("Jpgs"));
  paths.png_folder = paths.Output(QStringLiteral("Png"));
  paths.tif_folder = paths.Output(QStringLiteral("Tiff"));
  paths.bmp_combined = paths.Output(QStringLiteral("BMPCombined.Pdf"));
  paths.jpg_combined = paths.Output(QStringLiteral("JPGCombined.Pdf"));
  paths.png_combined = paths.Output(QStringLiteral("PNGCombined.Pdf"));
  paths.tif_combined = paths.Output(QStringLiteral("TIFFCombined.Pdf"));
  paths.textsearch_pdf = paths.Output(QStringLiteral("Textsearch.Pdf"));
  paths.merge_output = paths.Output(QStringLiteral("Merged_From_Folder.pdf"));
  paths.bookmarks_pdf = paths.Output(QStringLiteral("Bookmarks.pdf"));
  paths.good_pdf_view = paths.Output(QStringLiteral("Good.pdf"));
  return paths;
}

SamplePaths SamplePaths::Found() const {
  SamplePaths found = *this;
  // The combined and merged outputs are left out, so they keep their spelling as written. If the
  // folder holds only "Good.Pdf", good_pdf and good_pdf_view both end up as that file.
  for (QString SamplePaths::*input :
       {&SamplePaths::good_pdf, &SamplePaths::bad_pdf, &SamplePaths::bmp_folder, &SamplePaths::jpg_folder,
        &SamplePaths::png_folder, &SamplePaths::tif_folder, &SamplePaths::textsearch_pdf,
        &SamplePaths::bookmarks_pdf, &SamplePaths::good_pdf_view}) {
    found.*input = SamplePath(current, QFileInfo(this->*input).fileName());
  }
  return found;
}

}  // namespace vexbed
