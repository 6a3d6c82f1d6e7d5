/*
 * Draws captioned single-colour pictures and writes them through QImage or libtiff, so that a
 * folder ends up with the PDFs and four picture subfolders. MakeSampleSet drives the rest: it
 * makes the target folder, then the PDFs, then each subfolder just before its files. Failures in
 * the folder, image and TIFF steps throw, which ends the run and leaves the files written so far
 * in place.
 */
#include "shell/sample_set.h"

#include <tiffio.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <memory>
#include <stdexcept>
#include <vector>

#include "samples/testbed_pdfs.h"

namespace vexbed {

namespace {

// mkpath also succeeds when the folder is already there, so a second run over the same target
// works.
QString MadeFolder(const QString& parent, const char* name) {
  const QString path = parent + QLatin1Char('/') + QLatin1String(name);
  if (!QDir().mkpath(path)) throw std::runtime_error("cannot make the folder " + path.toStdString());
  return path;
}

QImage SampleImage(QRgb colour, const QString& caption) {
  QImage image(320, 200, QImage::Format_RGB32);
  image.fill(colour);
  QPainter painter(&image);
  painter.setPen(Qt::white);
  QFont font;
  font.setPixelSize(40);
  painter.setFont(font);
  painter.drawText(image.rect(), Qt::AlignCenter, caption);
  return image;
}

// Opaque colours in the 0xAARRGGBB order of QRgb.
constexpr QRgb kColours[] = {0xffc62828, 0xff2e7d32, 0xff1565c0, 0xffef6c00};

// Lets unique_ptr close the TIFF on every way out, a throw in the middle of a page included; it is
// not called for a null handle.
struct TiffCloser {
  void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};

void WriteTiffPage(TIFF* tiff, const QImage& page, int index, int count) {
  // RGB888 holds three bytes per pixel, which matches the 8 bits, 3 samples and contiguous layout
  // declared below. The 32-bit source rows would not.
  const QImage rgb = page.convertToFormat(QImage::Format_RGB888);
  TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, rgb.width());
  TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, rgb.height());
  TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
  TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 3);
  TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
  TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
  // Each strip holds 16 rows, so a page of 200 rows takes 13 strips, the last with 8 rows.
  TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, 16);
  TIFFSetField(tiff, TIFFTAG_SUBFILETYPE, FILETYPE_PAGE);
  TIFFSetField(tiff, TIFFTAG_PAGENUMBER, index, count);
  for (int row = 0; row < rgb.height(); ++row) {
    // libtiff takes a non-const row; it does not change it.
    auto* line = const_cast<uchar*>(rgb.constScanLine(row));
    if (TIFFWriteScanline(tiff, line, row, 0) < 0) throw std::runtime_error("TIFF row not written");
  }
  // Ends the current page; the next call's tags then start a new one in the same file.
  if (!TIFFWriteDirectory(tiff)) throw std::runtime_error("TIFF page not written");
}

}  // namespace

void WriteImages(const QString& folder, const char* format, const QStringList& names) {
  for (qsizetype i = 0; i < names.size(); ++i) {
    // The colours repeat after the fourth name: index 4 gives 4 % 4 = 0, the first colour again.
    const QImage image = SampleImage(kColours[i % std::size(kColours)], names[i]);
    if (!image.save(folder + QLatin1Char('/') + names[i], format)) {
      throw std::runtime_error("cannot write the image " + names[i].toStdString());
    }
  }
}

void WriteTiff(const QString& path, const QList<QRgb>& page_colours) {
  std::unique_ptr<TIFF, TiffCloser> tiff(TIFFOpen(path.toLocal8Bit().constData(), "w"));
  if (!tiff) throw std::runtime_error("cannot write the TIFF " + path.toStdString());
  for (qsizetype i = 0; i < page_colours.size(); ++i) {
    // The caption counts from 1 and the page number tag from 0, so the page captioned "TIFF 1" has
    // index 0.
    WriteTiffPage(tiff.get(), SampleImage(page_colours[i], QStringLiteral("TIFF %1").arg(i + 1)),
                  static_cast<int>(i), static_cast<int>(page_colours.size()));
  }
}

void MakeSampleSet(const QString& folder) {
  if (!QDir().mkpath(folder)) throw std::runtime_error("cannot make the folder " + folder.toStdString());
  nvtest::WriteTestBedPdfs(folder.toStdString());
  WriteImages(MadeFolder(folder, "Bmp"), "BMP", {QStringLiteral("First.bmp"), QStringLiteral("Second.bmp")});
  WriteImages(MadeFolder(folder, "Jpgs"), "JPG",
              {QStringLiteral("Photo1.jpg"), QStringLiteral("Photo2.jpg"), QStringLiteral("Photo3.jpg")});
  WriteImages(MadeFolder(folder, "Png"), "PNG", {QStringLiteral("Chart1.png"), QStringLiteral("Chart2.png")});
  const QString tiff = MadeFolder(folder, "Tiff");
  WriteTiff(tiff + QStringLiteral("/Scan1.tiff"), {kColours[0]});
  WriteTiff(tiff + QStringLiteral("/Scan2.tiff"), {kColours[1], kColours[2], kColours[3]});
}

}  // namespace vexbed
