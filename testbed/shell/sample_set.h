// Writes the sample files every button of the TestBed window expects into a
// folder: Good.Pdf, Bad.Pdf, Textsearch.Pdf, Bookmarks.pdf and the folders
// Bmp, Jpgs, Png, Tiff (a multi-page TIFF among them) and Mergepdf.
#pragma once

#include <QList>
#include <QRgb>
#include <QString>
#include <QStringList>

namespace vexbed {

inline constexpr int kGoodPdfPages = 6;

// The metadata of Good.Pdf, one value per info field, in field order.
struct SampleMetadata {
  const char* field;
  const char* value;
};
inline constexpr SampleMetadata kGoodPdfMetadata[] = {
    {"Title", "Nolvane sample document"},
    {"Author", "Nolvane test bed"},
    {"Subject", "Pages, text and metadata for every button"},
    {"Keywords", "nolvane, sample, pdf"},
    {"Creator", "vexbed --make-samples"},
    {"Producer", "Nolvane sample maker"},
    {"CreationDate", "D:20261110090000Z"},
    {"ModDate", "D:20261110093000Z"},
};

// Throws std::runtime_error when a file cannot be written.
void MakeSampleSet(const QString& folder);

// Writes one single-colour image per name, of a kind QImage can write ("BMP",
// "JPG", "PNG"), into `folder`.
void WriteImages(const QString& folder, const char* format, const QStringList& names);

// A TIFF with one RGB page per entry of `page_colours`.
void WriteTiff(const QString& path, const QList<QRgb>& page_colours);

}  // namespace vexbed
