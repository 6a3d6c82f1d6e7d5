/*
 * Reads image PDFs back in two independent ways. One loads the file through PDFium inside an
 * engine session and turns the image on a page into RGBA pixels. The other searches the raw bytes
 * for image dictionaries and cuts out the streams undecoded, relying on the exact spacing of the
 * text it searches for.
 */
#include "support/image_pdf_reader.h"

#include "frame/engine_session.h"

// The parts of PDFium's page-object interface only these tests use.
extern "C" {
// These must match PDFium's own signatures, because C linkage does not check parameter types.
struct fpdf_pageobject_t__;
using FPDF_PAGEOBJECT = fpdf_pageobject_t__*;
int FPDFPage_CountObjects(FPDF_PAGE page);
FPDF_PAGEOBJECT FPDFPage_GetObject(FPDF_PAGE page, int index);
FPDF_BITMAP FPDFImageObj_GetBitmap(FPDF_PAGEOBJECT image_object);
int FPDFBitmap_GetWidth(FPDF_BITMAP bitmap);
int FPDFBitmap_GetHeight(FPDF_BITMAP bitmap);
int FPDFBitmap_GetFormat(FPDF_BITMAP bitmap);
}

namespace nvtest {
namespace {

// The page's one image as PDFium decodes it. (Rendering resamples even at
// one device pixel per image pixel, so rendered pixels are not exact.)
Picture DecodedImage(FPDF_PAGE page) {
  // A page with no object or several yields an empty Picture, which a comparison with the expected
  // pixels then shows.
  if (FPDFPage_CountObjects(page) != 1) return {};
  const nv::ScopedBitmap bitmap(FPDFImageObj_GetBitmap(FPDFPage_GetObject(page, 0)));
  if (!bitmap) return {};
  const int width = FPDFBitmap_GetWidth(bitmap.get()), height = FPDFBitmap_GetHeight(bitmap.get());
  const int format = FPDFBitmap_GetFormat(bitmap.get());
  const int bytes_per_pixel = format == FPDFBitmap_Gray ? 1 : format == FPDFBitmap_BGR ? 3 : 4;
  const auto* bytes = static_cast<const uint8_t*>(FPDFBitmap_GetBuffer(bitmap.get()));
  const int stride = FPDFBitmap_GetStride(bitmap.get());
  Picture picture{width, height, std::vector<Rgba>(static_cast<size_t>(width) * height)};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Rows lie stride bytes apart, which can exceed the pixel data. With stride 12 and three
      // bytes per pixel, x = 2, y = 1 is at 12 + 6 = 18.
      const uint8_t* p = bytes + static_cast<size_t>(y) * stride + bytes_per_pixel * x;
      // PDFium stores blue first, so the colours are swapped. A fourth byte is ignored and alpha
      // is set to 255.
      picture.at(x, y) = bytes_per_pixel == 1 ? Rgba{p[0], p[0], p[0], 255} : Rgba{p[2], p[1], p[0], 255};
    }
  }
  return picture;
}

}  // namespace

std::vector<RenderedPdfPage> ReadImagePdf(const std::string& path) {
  // Declared before the document so that it is destroyed after it.
  const nv::EngineSession session;
  const nv::ScopedDocument document = session.LoadDocument(path);
  std::vector<RenderedPdfPage> pages;
  if (!document) return pages;
  for (int i = 0; i < FPDF_GetPageCount(document.get()); ++i) {
    const nv::ScopedPage page(FPDF_LoadPage(document.get(), i));
    pages.push_back({FPDF_GetPageWidthF(page.get()), FPDF_GetPageHeightF(page.get()), DecodedImage(page.get())});
  }
  return pages;
}
std::vector<StoredImage> StoredImages(const std::string& pdf) {
  std::vector<StoredImage> images;
  for (size_t at = pdf.find("<< /Type /XObject"); at != std::string::npos;
       at = pdf.find("<< /Type /XObject", at + 1)) {
    const size_t stream = pdf.find(">>\nstream\n", at);
    // Searches backwards from the stream, so it takes the last /Length before the data.
    const size_t length_at = pdf.rfind("/Length ", stream);
    const size_t length = std::stoull(pdf.substr(length_at + 8));
    // The marker ">>\nstream\n" is 10 bytes long, so the data begins right after it.
    const size_t data_at = stream + 10;
    images.push_back({pdf.substr(at, data_at - at), pdf.substr(data_at, length), data_at});
  }
  return images;
}

}  // namespace nvtest
