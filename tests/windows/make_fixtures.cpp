// Writes the input files of the Windows tests into one folder: PDFs, and
// images that need libjpeg, libpng or libtiff to make, each with the
// 32-bit BGRA pixels a decoder must deliver (raw, rows top to bottom, after
// a "width height\n" line). The Windows test binary reads them from there.
#include <tiffio.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "samples/bmp_files.h"
#include "samples/fixtures.h"
#include "samples/image_files.h"
#include "samples/pdf_builder.h"

namespace {

using nvtest::Picture;

std::string Bgra(const Picture& picture) {
  std::string bytes = std::to_string(picture.width) + " " + std::to_string(picture.height) + "\n";
  for (const nvtest::Rgba& pixel : picture.pixels) {
    bytes += static_cast<char>(pixel.b);
    bytes += static_cast<char>(pixel.g);
    bytes += static_cast<char>(pixel.r);
    bytes += static_cast<char>(pixel.a);
  }
  return bytes;
}

// Titles inside and outside the Windows-1252 code page.
std::string TitledPdf() {
  nvtest::PdfBuilder builder;
  builder.AddPage({});
  builder.AddPage({});
  builder.AddOutline({.title = nvtest::PdfString::FromUtf8("Caf\xC3\xA9 cr\xC3\xA8me"),
                      .target = nvtest::OutlineTarget::Dest(0)});
  builder.AddOutline({.title = nvtest::PdfString::FromUtf8("\xCE\xA9mega \xE4\xB8\xAD"),
                      .target = nvtest::OutlineTarget::Dest(1)});
  builder.SetInfo({{.key = "Title", .value = nvtest::PdfString::FromUtf8("Fixture")}});
  return builder.Bytes();
}

// A YCbCr TIFF whose strips are JPEG data, 4:2:0 subsampled, written by
// libtiff (the pixels handed over as RGB, which libtiff's JPEG codec turns
// into YCbCr); empty on failure.
bool WriteJpegYCbCrTiff(const std::filesystem::path& path, const Picture& picture) {
  TIFF* tiff = TIFFOpen(path.c_str(), "w");
  if (tiff == nullptr) return false;
  TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, picture.width);
  TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, picture.height);
  TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 3);
  TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
  TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_JPEG);
  TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_YCBCR);
  TIFFSetField(tiff, TIFFTAG_YCBCRSUBSAMPLING, 2, 2);
  TIFFSetField(tiff, TIFFTAG_JPEGCOLORMODE, JPEGCOLORMODE_RGB);
  TIFFSetField(tiff, TIFFTAG_JPEGQUALITY, 90);
  TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, 16);
  bool written = true;
  std::vector<uint8_t> row(static_cast<size_t>(picture.width) * 3);
  for (int y = 0; y < picture.height && written; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const nvtest::Rgba& p = picture.at(x, y);
      row[x * 3] = p.r, row[x * 3 + 1] = p.g, row[x * 3 + 2] = p.b;
    }
    written = TIFFWriteScanline(tiff, row.data(), y, 0) == 1;
  }
  TIFFClose(tiff);
  return written;
}

// The pixels libtiff's RGBA interface gives for a TIFF, as the Linux build
// decodes it.
Picture LinuxDecodedTiff(const std::filesystem::path& path) {
  TIFF* tiff = TIFFOpen(path.c_str(), "r");
  if (tiff == nullptr) return {};
  uint32_t width = 0, height = 0;
  TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
  TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
  std::vector<uint32_t> raster(size_t{width} * height);
  Picture picture;
  if (TIFFReadRGBAImageOriented(tiff, width, height, raster.data(), ORIENTATION_TOPLEFT, 0)) {
    picture = {static_cast<int>(width), static_cast<int>(height), {}};
    for (uint32_t pixel : raster) {
      picture.pixels.push_back({static_cast<uint8_t>(TIFFGetR(pixel)), static_cast<uint8_t>(TIFFGetG(pixel)),
                                static_cast<uint8_t>(TIFFGetB(pixel)), static_cast<uint8_t>(TIFFGetA(pixel))});
    }
  }
  TIFFClose(tiff);
  return picture;
}

void Write(const std::filesystem::path& folder, const std::string& name, const std::string& bytes) {
  nvtest::WriteFile(folder / name, bytes);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_windows_fixtures FOLDER\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  Write(folder, "numbered.pdf", nvtest::NumberedPdf(4));
  Write(folder, "titles.pdf", TitledPdf());

  const Picture photo = nvtest::PatternPicture(64, 48, false);
  Write(folder, "photo.jpg", nvtest::JpegFile(photo));

  const Picture translucent = nvtest::PatternPicture(37, 23, true, 2);
  Write(folder, "translucent.png",
        nvtest::PngFile(translucent, {.colour = nvtest::PngOptions::Colour::kRgba}));
  Write(folder, "translucent.png.bgra", Bgra(translucent));

  const Picture opaque = nvtest::PatternPicture(29, 17, false, 3);
  Write(folder, "opaque.bmp", nvtest::BmpFile(opaque, 24));
  Write(folder, "opaque.bmp.bgra", Bgra(opaque));

  const std::vector<Picture> pages = {nvtest::PatternPicture(20, 10, false, 4),
                                      nvtest::PatternPicture(7, 31, false, 5),
                                      nvtest::PatternPicture(16, 16, false, 6)};
  Write(folder, "pages.tiff", nvtest::TiffFile(pages, false, (folder / "scratch.tiff").string()));
  for (size_t i = 0; i < pages.size(); ++i) {
    Write(folder, "pages.tiff." + std::to_string(i) + ".bgra", Bgra(pages[i]));
  }
  Write(folder, "ycbcr.tiff",
        nvtest::YCbCrTiffFile({nvtest::UniformYCbCrPage(8, 6, 2, 120, 90, 160)}));
  const std::filesystem::path jpeg_tiff = folder / "ycbcr-jpeg.tiff";
  if (!WriteJpegYCbCrTiff(jpeg_tiff, nvtest::PatternPicture(61, 37, false, 7))) {
    std::fprintf(stderr, "make_windows_fixtures: the JPEG-in-TIFF was not written\n");
    return 1;
  }
  Write(folder, "ycbcr-jpeg.tiff.bgra", Bgra(LinuxDecodedTiff(jpeg_tiff)));
  return 0;
}
