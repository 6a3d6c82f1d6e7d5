/*
 * Turns one page of a PDF into BGR pixels in memory. RenderPageToBitmap opens the document and the
 * page inside an engine session, then RenderLoadedPage sizes the buffer through
 * ComputeRenderGeometry and has PDFium draw straight into it. The pixels belong to the caller's
 * RenderedPage, so they outlive the session that produced them.
 */
#include "render/page_render.h"

#include <cmath>
#include <new>

#include "frame/engine_session.h"

namespace nv {
namespace {

constexpr FPDF_DWORD kOpaqueWhite = 0xFFFFFFFF;

// The render runs to completion within the call: the pause object is only
// there because the progressive interface asks for one.
FPDF_BOOL NeverPause(IFSDK_PAUSE*) { return 0; }

// Rounds a row's bytes up to a multiple of 4: width 5 gives 15 + 3 = 18, and clearing the two low
// bits leaves 16.
int32_t StrideForWidth(int32_t width) { return (3 * width + 3) & ~3; }

// Zero-filled, as the caller may look at rows the render did not reach.
std::unique_ptr<uint8_t, FreeDeleter> ZeroedPixels(uint32_t size) {
  auto* bytes = static_cast<uint8_t*>(std::calloc(size, 1));
  if (bytes == nullptr) throw std::bad_alloc();
  return std::unique_ptr<uint8_t, FreeDeleter>(bytes);
}

bool RenderProgressively(FPDF_BITMAP bitmap, FPDF_PAGE page, int width, int height) {
  IFSDK_PAUSE pause{1, NeverPause, nullptr};
  int status =
      FPDF_RenderPageBitmap_Start(bitmap, page, 0, 0, width, height, 0, FPDF_ANNOT, &pause);
  while (status == FPDF_RENDER_TOBECONTINUED) status = FPDF_RenderPage_Continue(page, &pause);
  // Releases the progressive state PDFium keeps for the page, so it runs after a failed render
  // too, while the page is still open.
  FPDF_RenderPage_Close(page);
  return status == FPDF_RENDER_DONE;
}

ResultCode RenderLoadedPage(FPDF_PAGE loaded, int32_t width, RenderedPage& page) {
  const auto geometry =
      ComputeRenderGeometry(FPDF_GetPageWidth(loaded), FPDF_GetPageHeight(loaded), width);
  if (!geometry) return NV_JPEG_NOT_RENDERED;
  page.width = width;
  page.height = geometry->height;
  page.stride = geometry->stride;
  page.size = geometry->size;
  page.pixels = ZeroedPixels(page.size);

  // The bitmap only borrows page.pixels; destroying it on return leaves them in place.
  const ScopedBitmap bitmap(
      FPDFBitmap_CreateEx(width, page.height, FPDFBitmap_BGR, page.pixels.get(), page.stride));
  if (!bitmap) return NV_JPEG_NOT_RENDERED;
  if (!FPDFBitmap_FillRect(bitmap.get(), 0, 0, width, page.height, kOpaqueWhite)) {
    return NV_JPEG_NOT_RENDERED;
  }
  return RenderProgressively(bitmap.get(), loaded, width, page.height) ? NV_OK : NV_JPEG_NOT_RENDERED;
}

}  // namespace

std::optional<RenderGeometry> ComputeRenderGeometry(double page_width, double page_height,
                                                    int32_t width) {
  if (!std::isfinite(page_width) || !std::isfinite(page_height)) return std::nullopt;
  if (page_width <= 0 || page_height <= 0) return std::nullopt;
  // A page of 595 by 842 points at width 1000 gives 1415.13, so 1415 rows of 3000 bytes, 4245000
  // in all.
  const double exact_height = page_height / page_width * width;
  if (!std::isfinite(exact_height) || exact_height < 1.0 || exact_height > kMaxRenderHeight) {
    return std::nullopt;
  }
  const auto height = static_cast<int32_t>(std::round(exact_height));
  const int32_t stride = StrideForWidth(width);
  const uint64_t size = static_cast<uint64_t>(stride) * static_cast<uint64_t>(height);
  // Both sides can be in range and the product still too large: 20000 by 20000 needs 60000 * 20000
  // bytes and is refused.
  if (size > kMaxRenderBytes) return std::nullopt;
  return RenderGeometry{height, stride, static_cast<uint32_t>(size)};
}

ResultCode RenderPageToBitmap(const std::string& pdf_path, int32_t page_number, int32_t width,
                              RenderedPage& page) {
  // Declared first so that it is destroyed last, after the page and the document.
  EngineSession session;
  const ScopedDocument document = session.LoadDocument(pdf_path);
  if (!document) return NV_JPEG_NOT_LOADABLE;
  // Tests the upper end only; the caller must pass a page_number of at least 1.
  if (FPDF_GetPageCount(document.get()) < page_number) return NV_JPEG_PAGE_OUT_OF_RANGE;
  const ScopedPage loaded(FPDF_LoadPage(document.get(), page_number - 1));
  if (!loaded) return NV_JPEG_PAGE_NOT_LOADED;
  return RenderLoadedPage(loaded.get(), width, page);
}

}  // namespace nv
