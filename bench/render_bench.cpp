// One page to a JPEG of 1400 pixels at quality 88: NV_ExtractJPG in process
// and `nolvane render` as a process, beside pdftoppm and mutool + cjpeg on
// the same file; beside our raw floor (the same PDFium render and TurboJPEG
// encode with the engine and the document kept up and no file written); and
// eight threads exporting different pages at once against one thread doing
// the same pages in turn.
#include <turbojpeg.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "pdfium_api.h"
#include "harness.h"
#include "nolvane.h"
#include "samples/pdf_builder.h"

namespace bench {
namespace {

constexpr int32_t kWidth = 1400;
constexpr int32_t kQuality = 88;
constexpr int kThreads = 8;

std::string TextHeavyPdf() {
  nvtest::PdfBuilder builder;
  for (int page = 1; page <= 10; ++page) {
    nvtest::SamplePage page_content{.width = 595, .height = 842};
    for (int line = 0; line < 60; ++line) {
      page_content.text.push_back({.x = 50, .y = 800.0 - 12.5 * line, .font_size = 10,
                           .text = "Page " + std::to_string(page) + ", line " +
                                   std::to_string(line) +
                                   ": the quick brown fox jumps over the lazy dog, 0123456789."});
    }
    builder.AddPage(std::move(page_content));
  }
  return builder.Bytes();
}

// A photograph-like page: one 1200 x 1700 picture of smooth gradients and
// fine noise covering an A4 page.
std::string ImageHeavyPdf() {
  constexpr int kImageWidth = 1200;
  constexpr int kImageHeight = 1700;
  std::string pixels(static_cast<size_t>(kImageWidth) * kImageHeight * 3, '\0');
  uint32_t noise = 12345;
  for (int y = 0; y < kImageHeight; ++y) {
    for (int x = 0; x < kImageWidth; ++x) {
      noise = noise * 1103515245 + 12345;
      const size_t at = (static_cast<size_t>(y) * kImageWidth + x) * 3;
      const int grain = static_cast<int>((noise >> 16) % 24);
      pixels[at] = static_cast<char>((x * 200 / kImageWidth + grain) & 0xFF);
      pixels[at + 1] = static_cast<char>((y * 180 / kImageHeight + grain) & 0xFF);
      pixels[at + 2] = static_cast<char>(((x + y) * 120 / (kImageWidth + kImageHeight) + grain));
    }
  }
  nvtest::PdfBuilder builder;
  builder.AddPage({.width = 595,
                   .height = 842,
                   .images = {{.width = kImageWidth,
                               .height = kImageHeight,
                               .rgb_pixels = std::move(pixels),
                               .placement = {0, 0, 595, 842}}}});
  return builder.Bytes();
}

struct TurboJpegCloser {
  void operator()(void* handle) const { tjDestroy(handle); }
};

using ScopedCompressor = std::unique_ptr<void, TurboJpegCloser>;

// Page 1 loaded, rendered over white and encoded into memory.
void RenderAndEncode(FPDF_DOCUMENT document, void* compressor) {
  FPDF_PAGE page = FPDF_LoadPage(document, 0);
  const int height =
      static_cast<int>(FPDF_GetPageHeight(page) / FPDF_GetPageWidth(page) * kWidth + 0.5);
  const int stride = (3 * kWidth + 3) & ~3;
  std::vector<unsigned char> pixels(static_cast<size_t>(stride) * height);
  FPDF_BITMAP bitmap = FPDFBitmap_CreateEx(kWidth, height, FPDFBitmap_BGR, pixels.data(), stride);
  FPDFBitmap_FillRect(bitmap, 0, 0, kWidth, height, 0xFFFFFFFF);
  FPDF_RenderPageBitmap(bitmap, page, 0, 0, kWidth, height, 0, FPDF_ANNOT);
  FPDFBitmap_Destroy(bitmap);
  FPDF_ClosePage(page);
  unsigned char* jpeg = nullptr;
  unsigned long size = 0;
  tjCompress2(compressor, pixels.data(), kWidth, stride, height, TJPF_BGR, &jpeg, &size,
              TJSAMP_420, kQuality, 0);
  tjFree(jpeg);
}

// The raw floor: PDFium initialised and the document loaded once; only the
// page load, render and encode are timed.
double RawFloorMs(const Context& context, const std::string& pdf) {
  const ScopedCompressor compressor(tjInitCompress());
  FPDF_InitLibrary();
  FPDF_DOCUMENT document = FPDF_LoadDocument(pdf.c_str(), nullptr);
  const double ms = MedianMs(context.runs, [&] { RenderAndEncode(document, compressor.get()); });
  FPDF_CloseDocument(document);
  FPDF_DestroyLibrary();
  return ms;
}

// The floor plus what every call must do in any case: start PDFium (which on
// Linux scans the font folders again) and load the document. What remains
// between this and the export is the file commit.
double FloorWithEngineStartMs(const Context& context, const std::string& pdf) {
  const ScopedCompressor compressor(tjInitCompress());
  return MedianMs(context.runs, [&] {
    FPDF_InitLibrary();
    FPDF_DOCUMENT document = FPDF_LoadDocument(pdf.c_str(), nullptr);
    RenderAndEncode(document, compressor.get());
    FPDF_CloseDocument(document);
    FPDF_DestroyLibrary();
  });
}

int32_t ExportPage(const std::string& pdf, int32_t page, const std::string& jpg) {
  int32_t width = kWidth;
  int32_t quality = kQuality;
  return NV_ExtractJPG(pdf.c_str(), &page, jpg.c_str(), &width, &quality);
}

void PageToJpeg(const Context& context, Table& table, const std::string& kind,
                const std::string& pdf) {
  const std::string name = kind + ", page 1 -> JPEG";
  const std::string jpg = (context.work / (kind + ".jpg")).string();
  const double call = MedianMs(context.runs, [&] {
    if (ExportPage(pdf, 1, jpg) != 0) std::abort();
  });
  table.Add(name, "NV_ExtractJPG (in process)", call, "raw floor: render + encode only",
            RawFloorMs(context, pdf));
  table.Add(name, "NV_ExtractJPG (in process)", call, "floor + engine start + load, no file",
            FloorWithEngineStartMs(context, pdf));

  const std::string out = ShellQuote((context.work / (kind + "-peer")).string());
  const double process = MedianCommandMs(
      context.runs, ShellQuote(context.cli) + " render " + ShellQuote(pdf) + " 1 " + ShellQuote(jpg));
  table.Add(name, "nolvane render (process)", process, "pdftoppm -jpeg",
            MedianCommandMs(context.runs, "pdftoppm -jpeg -jpegopt quality=88 -scale-to-x 1400 "
                                          "-scale-to-y -1 -f 1 -l 1 " + ShellQuote(pdf) + " " + out));
  table.Add(name, "nolvane render (process)", process, "mutool draw -F pnm | cjpeg",
            MedianCommandMs(context.runs, "mutool draw -w 1400 -F pnm -o - " + ShellQuote(pdf) +
                                              " 1 | cjpeg -quality 88 > " + out + ".jpg"));
}

// Pages 1 to 8 once in one thread after the other, or in eight threads at
// once: only the render holds the engine lock, so the encodings overlap.
void ExportPages(const Context& context, const std::string& pdf, bool at_once) {
  std::vector<std::thread> threads;
  for (int32_t page = 1; page <= kThreads; ++page) {
    const std::string jpg = (context.work / ("thread-" + std::to_string(page) + ".jpg")).string();
    const auto work = [pdf, page, jpg] {
      if (ExportPage(pdf, page, jpg) != 0) std::abort();
    };
    if (at_once) {
      threads.emplace_back(work);
    } else {
      work();
    }
  }
  for (std::thread& thread : threads) thread.join();
}

void RenderToJpeg(const Context& context, Table& table) {
  const std::string text = (context.work / "text-heavy.pdf").string();
  const std::string image = (context.work / "image-heavy.pdf").string();
  nvtest::WriteFile(text, TextHeavyPdf());
  nvtest::WriteFile(image, ImageHeavyPdf());
  PageToJpeg(context, table, "text-heavy (10 pages)", text);
  PageToJpeg(context, table, "image-heavy", image);

  const double parallel = MedianMs(context.runs, [&] { ExportPages(context, text, true); });
  const double sequence = MedianMs(context.runs, [&] { ExportPages(context, text, false); });
  table.Add("text-heavy, pages 1-8 -> JPEG", "8 threads at once", parallel,
            "1 thread, in sequence", sequence);
}

const WorkloadRegistrar render_to_jpeg{{"render-jpeg", RenderToJpeg}};

}  // namespace
}  // namespace bench
