// Reading back the PDFs image jobs write: through PDFium (page sizes and
// decoded image pixels) and as plain bytes (the image streams as stored).
#pragma once

#include <string>
#include <vector>

#include "samples/image_files.h"

namespace nvtest {

struct RenderedPdfPage {
  double width_points = 0, height_points = 0;
  Picture pixels;  // the page's image as PDFium decodes it
};

// Every page; empty when PDFium does not load the file.
std::vector<RenderedPdfPage> ReadImagePdf(const std::string& path);

struct StoredImage {
  std::string dictionary;  // from "<< /Type /XObject" to "stream\n"
  std::string data;        // the stream's bytes, /Length of them
  size_t data_offset = 0;
};

// The image XObjects in file order, found by their dictionaries.
std::vector<StoredImage> StoredImages(const std::string& pdf_bytes);

}  // namespace nvtest
