/*
 * Runs a print job in nested scopes. PrintPages checks the measures, starts the document and
 * passes the ranges to PrintEveryPage, which holds the engine session and sends pages one by one
 * through PrintOnePage. SurfaceSession and StartedDocument each undo their step unless it was
 * completed, so an early return with a code is enough: the surface drops its PDFium objects, the
 * session ends, then the document is aborted. ChosenRanges comes before all this and bounds the
 * dialog's ranges by the page count.
 */
#include "render/print_pages.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "frame/call_frame.h"

namespace nv::print {
namespace {

// Asked before the document is started, so a device reporting a zero or negative measure leaves
// nothing to abort.
bool MeasuresUsable(const NvPrintMeasures& m) {
  return m.printable_width >= 1 && m.printable_height >= 1 && m.dots_per_inch_x >= 1 &&
         m.dots_per_inch_y >= 1;
}

// Infinity would pass the comparison alone, hence isfinite; NaN fails both tests.
bool SizeUsable(double points) { return std::isfinite(points) && points > 0; }

// A step that failed after the user stopped the job failed for the stop.
ResultCode FailedOrStopped(PrintSurface& surface) {
  return surface.Cancelled() ? NV_PRINT_CANCELLED : NV_PRINT_JOB_FAILED;
}

ResultCode PrintOnePage(PrintSurface& surface, const PrintSource& source,
                        const EngineSession& session, const NvPrintMeasures& measures,
                        uint32_t page_number) {
  const ScopedDocument document = source.Load(session);
  if (!document) return NV_PRINT_NOT_LOADABLE;
  // Declared after the document, so it is closed first, as PDFium requires. Page numbers count
  // from 1 and PDFium's from 0: page 1 is index 0.
  const ScopedPage page(FPDF_LoadPage(document.get(), static_cast<int>(page_number - 1)));
  if (!page) return NV_PRINT_PAGE_NOT_PRINTABLE;
  if (!surface.StartPage()) return NV_PRINT_JOB_FAILED;
  const double width = FPDF_GetPageWidth(page.get());
  const double height = FPDF_GetPageHeight(page.get());
  if (!SizeUsable(width) || !SizeUsable(height)) return NV_PRINT_PAGE_NOT_PRINTABLE;
  const PagePlacement placement = FitAndCentre(width, height, measures);
  const SourcePage source_page{document.get(), static_cast<int>(page_number - 1), page.get()};
  if (!surface.DrawPage(source_page, placement)) return NV_PRINT_JOB_FAILED;
  return surface.EndPage() ? NV_PRINT_DONE : NV_PRINT_JOB_FAILED;
}

// The job's engine session; on every way out the surface lets go of its
// PDFium objects before the session ends.
class SurfaceSession {
 public:
  explicit SurfaceSession(PrintSurface& surface) : surface_(surface) {}
  // The body runs before the members are destroyed, so the engine session is still open during
  // EndPages.
  ~SurfaceSession() {
    if (!ended_) surface_.EndPages(false);
  }
  SurfaceSession(const SurfaceSession&) = delete;
  SurfaceSession& operator=(const SurfaceSession&) = delete;

  const EngineSession& Engine() const { return session_; }
  bool End() {
    // Set before the call, so a failing EndPages(true) is not followed by a second call from the
    // destructor.
    ended_ = true;
    return surface_.EndPages(true);
  }

 private:
  EngineSession session_;  // declared first, so it ends last
  PrintSurface& surface_;
  bool ended_ = false;
};

ResultCode PrintEveryPage(PrintSurface& surface, const PrintSource& source,
                          const NvPrintMeasures& measures, std::span<const NvPrintRange> ranges) {
  SurfaceSession session(surface);
  for (const NvPrintRange& range : ranges) {
    // The 64-bit counter can pass any 32-bit last page; a 32-bit one would wrap to 0 after
    // 4294967295 and never end the loop.
    for (uint64_t page = range.first; page <= range.last; ++page) {
      if (surface.Cancelled()) return NV_PRINT_CANCELLED;
      const ResultCode printed =
          PrintOnePage(surface, source, session.Engine(), measures, static_cast<uint32_t>(page));
      if (printed != NV_PRINT_DONE) return printed;
    }
  }
  // Ended by hand because a destructor could not report that finishing the pages failed.
  return session.End() ? NV_PRINT_DONE : FailedOrStopped(surface);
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
    // A refused end leaves ended_ false, so the destructor still aborts the document.
    ended_ = surface_.EndDocument();
    return ended_;
  }

 private:
  PrintSurface& surface_;
  bool ended_ = false;
};

}  // namespace

std::optional<std::vector<NvPrintRange>> ChosenRanges(const NvPrintChoice& choice,
                                                      int page_count) {
  const auto last_page = static_cast<uint32_t>(page_count);
  if (choice.all_pages) return std::vector<NvPrintRange>{{1, last_page}};
  // Checked before the copy, which reads this many entries. A count of 65 is refused whole, not
  // cut to 64.
  if (choice.range_count < 1 || choice.range_count > NV_PRINT_MAX_RANGES) return std::nullopt;
  std::vector<NvPrintRange> ranges(choice.ranges, choice.ranges + choice.range_count);
  const bool all_within = std::all_of(ranges.begin(), ranges.end(), [&](const NvPrintRange& r) {
    // With 10 pages, 3 to 10 passes, while 8 to 3 and 9 to 11 fail; one bad range refuses the
    // whole choice.
    return r.first >= 1 && r.last >= r.first && r.last <= last_page;
  });
  if (!all_within) return std::nullopt;
  return ranges;
}

ResultCode PrintPages(PrintSurface& surface, const PrintSource& source,
                      const std::string& document_name, std::span<const NvPrintRange> ranges) {
  const NvPrintMeasures measures = surface.Measures();
  if (!MeasuresUsable(measures)) return NV_PRINT_DIALOG_FAILED;
  if (!surface.StartDocument(document_name)) return NV_PRINT_JOB_FAILED;
  StartedDocument document(surface);
  // The engine session ends inside PrintEveryPage, before the job is
  // handed on or aborted.
  const ResultCode printed = PrintEveryPage(surface, source, measures, ranges);
  if (printed != NV_PRINT_DONE) return printed;
  // Catches a stop made while the last page was being drawn, before EndDocument hands the job on.
  if (surface.Cancelled()) return NV_PRINT_CANCELLED;
  return document.End() ? NV_PRINT_DONE : FailedOrStopped(surface);
}

}  // namespace nv::print
