// Writes the sample files every button of the TestBed window expects into a
// folder: the PDFs of samples/testbed_pdfs.h and the picture folders Bmp,
// Jpgs, Png and Tiff (a multi-page TIFF among them).
#pragma once

#include <QList>
#include <QRgb>
#include <QString>
#include <QStringList>

#include "samples/testbed_pdfs.h"

namespace vexbed {

using nvtest::kGoodPdfMetadata;
using nvtest::SampleMetadata;

// Throws std::runtime_error when a file cannot be written.
void MakeSampleSet(const QString& folder);

// Writes one single-colour image per name, of a kind QImage can write ("BMP",
// "JPG", "PNG"), into `folder`.
void WriteImages(const QString& folder, const char* format, const QStringList& names);

// A TIFF with one RGB page per entry of `page_colours`.
void WriteTiff(const QString& path, const QList<QRgb>& page_colours);

}  // namespace vexbed
