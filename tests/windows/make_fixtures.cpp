// Writes the input files of the Windows tests into one folder: PDFs, and
// images that need libjpeg, libpng or libtiff to make, each with the
// 32-bit BGRA pixels a decoder must deliver (raw, rows top to bottom, after
// a "width height\n" line). The Windows test binary reads them from there.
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
  return 0;
}
