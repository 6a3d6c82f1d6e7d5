/*
 * Drives a print job from the chosen ranges to the finished document. PrintPages starts the
 * document and walks the ranges in one engine session, where PrintOnePage loads, fits and draws
 * one page at a time; PrintDevice::DrawPage does the drawing for surfaces that take pixels. The
 * first failure ends the walk, and StartedDocument aborts the job as it goes out of scope.
 * PrintPages does not check the ranges itself, so they must already satisfy what ChosenRanges
 * enforces.
 */
#include "render/print_pages.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "frame/call_frame.h"

namespace nv::print {
namespace {

constexpr int kBytesPerPixel = 4;
// A 600-dpi page never needs one huge bitmap: bands stay near this size.
constexpr size_t kBandBytes = size_t{8} << 20;

bool MeasuresUsable(const NvPrintMeasures& m) {
  return m.printable_width >= 1 && m.printable_height >= 1 && m.dots_per_inch_x >= 1 &&
         m.dots_per_inch_y >= 1;
}

bool SizeUsable(double points) { return std::isfinite(points) && points > 0; }

int BandRows(const PagePlacement& placement) {
  // A row of 4800 pixels takes 19200 bytes, so 8388608 / 19200 gives 436 rows, or 300 if the page
  // is only 300 high. A row longer than the target still gets one, which keeps the loop in
  // DrawPage advancing.
  const size_t row_bytes = static_cast<size_t>(placement.width) * kBytesPerPixel;
  const size_t rows = std::max<size_t>(1, kBandBytes / row_bytes);
  return static_cast<int>(std::min<size_t>(rows, static_cast<size_t>(placement.height)));
}

ResultCode PrintOnePage(PrintSurface& surface, const PrintSource& source,
                        const EngineSession& session, const NvPrintMeasures& measures,
                        uint32_t page_number) {
  const ScopedDocument document = source.Load(session);
  if (!document) return NV_PRINT_NOT_LOADABLE;
  const ScopedPage page(FPDF_LoadPage(document.get(), static_cast<int>(page_number - 1)));
  if (!page) return NV_PRINT_PAGE_NOT_PRINTABLE;
  if (!surface.StartPage()) return NV_PRINT_JOB_FAILED;
  const double width = FPDF_GetPageWidth(page.get());
  const double height = FPDF_GetPageHeight(page.get());
  // The page is already started here; returning leaves it open, and the abort in PrintPages
  // discards it.
  if (!SizeUsable(width) || !SizeUsable(height)) return NV_PRINT_PAGE_NOT_PRINTABLE;
  const PagePlacement placement = FitAndCentre(width, height, measures);
  if (!surface.DrawPage(page.get(), placement)) return NV_PRINT_JOB_FAILED;
  return surface.EndPage() ? NV_PRINT_DONE : NV_PRINT_JOB_FAILED;
}

ResultCode PrintEveryPage(PrintSurface& surface, const PrintSource& source,
                          const NvPrintMeasures& measures, std::span<const NvPrintRange> ranges) {
  EngineSession session;
  for (const NvPrintRange& range : ranges) {
    // The counter is 64 bits wide so that it can pass any range.last; a 32-bit one would wrap to 0
    // after the largest value and never end.
    for (uint64_t page = range.first; page <= range.last; ++page) {
      const ResultCode printed =
          PrintOnePage(surface, source, session, measures, static_cast<uint32_t>(page));
      if (printed != NV_PRINT_DONE) return printed;
    }
  }
  return NV_PRINT_DONE;
}

// Aborts the started document on every way out but a completed one.
class StartedDocument {
 public:
  explicit StartedDocument(PrintSurface& surface) : surface_(surface) {}
  ~StartedDocument() {
    if (!ended_) surface_.AbortDocument();
  }
  StartedDocument(const StartedDocument&) = delete;
  StartedDocument& operator=(const StartedDocument&) = delete;

  bool End() {
    // When EndDocument fails, ended_ stays false and the destructor still aborts.
    ended_ = surface_.EndDocument();
    return ended_;
  }

 private:
  PrintSurface& surface_;
  bool ended_ = false;
};

}  // namespace

// Band by band, each band white first, the page offset upwards so that the
// band shows its own rows.
bool PrintDevice::DrawPage(FPDF_PAGE page, const PagePlacement& placement) {
  const int band_rows = BandRows(placement);
  const ScopedBitmap bitmap(
      FPDFBitmap_CreateEx(placement.width, band_rows, FPDFBitmap_BGRx, nullptr, 0));
  if (!bitmap) return false;
  // With 1000 rows and bands of 436, top runs through 0, 436 and 872, and the last band hands on
  // 128 rows.
  for (int top = 0; top < placement.height; top += band_rows) {
    const int rows = std::min(band_rows, placement.height - top);
    // One bitmap serves all bands, so without this the previous band would show through wherever
    // the page paints nothing.
    if (!FPDFBitmap_FillRect(bitmap.get(), 0, 0, placement.width, band_rows, 0xFFFFFFFF))
      return false;
    FPDF_RenderPageBitmap(bitmap.get(), page, 0, -top, placement.width, placement.height, 0,
                          kPrintRenderFlags);
    // The band points into the shared bitmap, which the next pass overwrites, so DrawBand must be
    // done with the pixels when it returns.
    const NvPrintBand band{placement.x,
                           placement.y + top,
                           placement.width,
                           rows,
                           FPDFBitmap_GetStride(bitmap.get()),
                           static_cast<const uint8_t*>(FPDFBitmap_GetBuffer(bitmap.get()))};
    if (!DrawBand(band)) return false;
  }
  return true;
}

std::optional<std::vector<NvPrintRange>> ChosenRanges(const NvPrintChoice& choice,
                                                      int page_count) {
  const auto last_page = static_cast<uint32_t>(page_count);
  if (choice.all_pages) return std::vector<NvPrintRange>{{1, last_page}};
  // Tested before the copy, because the dialog's count can exceed the entries it stored.
  if (choice.range_count < 1 || choice.range_count > NV_PRINT_MAX_RANGES) return std::nullopt;
  std::vector<NvPrintRange> ranges(choice.ranges, choice.ranges + choice.range_count);
  const bool all_within = std::all_of(ranges.begin(), ranges.end(), [&](const NvPrintRange& r) {
    return r.first >= 1 && r.last >= r.first && r.last <= last_page;
  });
  if (!all_within) return std::nullopt;
  return ranges;
}

ResultCode PrintPages(PrintSurface& surface, const PrintSource& source,
                      const std::string& document_name, std::span<const NvPrintRange> ranges) {
  // Read once, so the whole job is fitted to the same area. FitAndCentre needs each measure to be
  // at least 1, or its clamp would have reversed limits.
  const NvPrintMeasures measures = surface.Measures();
  if (!MeasuresUsable(measures)) return NV_PRINT_DIALOG_FAILED;
  if (!surface.StartDocument(document_name)) return NV_PRINT_JOB_FAILED;
  // Created only after StartDocument succeeds, so a document that never started is not aborted.
  StartedDocument document(surface);
  // The engine session ends inside PrintEveryPage, before the job is
  // handed on or aborted.
  const ResultCode printed = PrintEveryPage(surface, source, measures, ranges);
  if (printed != NV_PRINT_DONE) return printed;
  return document.End() ? NV_PRINT_DONE : NV_PRINT_JOB_FAILED;
}

}  // namespace nv::print
