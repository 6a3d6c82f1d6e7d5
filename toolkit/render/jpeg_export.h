// NV_ExtractJPG and NV_ExtractTest: one page of a PDF written as a JPEG file
// of a given width and quality, replacing any file already under that name
// except the source PDF itself.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "frame/call_frame.h"
#include "frame/output_path.h"
#include "render/page_render.h"

namespace nv {

inline constexpr int32_t kMaxJpegQuality = 100;

// Checks the values, refuses a target that is the source file under any
// name, renders inside an engine session and encodes after it has ended.
ResultCode JpegExportCore(std::string_view pdf_path, int32_t page, std::string_view jpg_path,
                          int32_t width, int32_t quality);

// Encodes the rendered page into a temporary sibling of the resolved target
// and renames it onto the target, replacing what is there. NV_OK, NV_JPEG_NOT_WRITTEN or
// NV_JPEG_NO_ENCODER; no temporary file remains either way.
ResultCode WriteJpegFile(const ResolvedPath& target, const RenderedPage& page, int32_t quality);

}  // namespace nv
