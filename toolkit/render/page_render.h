// One page of a PDF file rendered into a 24-bit pixel buffer of a requested
// width, the height following the page's aspect ratio. The engine session
// ends before the pixels are handed back, so whatever the caller does with
// them next (encoding) runs without the engine lock.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "frame/call_frame.h"

namespace nv {

inline constexpr int32_t kMaxRenderWidth = 20000;
inline constexpr double kMaxRenderHeight = 20000.0;
inline constexpr uint64_t kMaxRenderBytes = 0x10000000;  // 256 MiB

struct FreeDeleter {
  void operator()(uint8_t* bytes) const { std::free(bytes); }
};

// Rows from top to bottom, each width pixels of blue, green, red, padded to
// the stride. Owned by the caller whatever the result.
struct RenderedPage {
  std::unique_ptr<uint8_t, FreeDeleter> pixels;
  int32_t width = 0;
  int32_t height = 0;
  int32_t stride = 0;
  uint32_t size = 0;
};

struct RenderGeometry {
  int32_t height;
  int32_t stride;
  uint32_t size;
};

// The bitmap's shape for a page of this size in points at a width of 1 to
// 20000 pixels; nothing when the page size is not finite and positive, the
// exact height lies outside 1.0 to 20000.0 (tested before rounding), or the
// buffer would pass 256 MiB.
std::optional<RenderGeometry> ComputeRenderGeometry(double page_width, double page_height,
                                                    int32_t width);

// Renders page page_number (from 1) at width pixels into page, annotations
// included, over white. NV_OK; NV_JPEG_NOT_LOADABLE; NV_JPEG_PAGE_OUT_OF_RANGE;
// NV_JPEG_PAGE_NOT_LOADED; NV_JPEG_NOT_RENDERED. Exhausted memory leaves as
// std::bad_alloc after everything is closed.
ResultCode RenderPageToBitmap(const std::string& pdf_path, int32_t page_number, int32_t width,
                              RenderedPage& page);

}  // namespace nv
