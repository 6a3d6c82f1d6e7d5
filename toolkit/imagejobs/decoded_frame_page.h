// A page from a decoded frame (BMP, PNG that is not passed through, TIFF):
// the frame composited over white, PNG-encoded, and stored as a PNG page.
#pragma once

#include "frame/call_frame.h"
#include "imagejobs/image_job.h"
#include "imaging/decoder.h"

namespace nv {

// One page from a decoded frame: encoded as PNG, then its data copied by
// AddPngStreamPage. NV_JOB_IMAGE_REFUSED when the frame does not decode or encode;
// NV_JOB_WRITE_FAILED when the platform cannot encode at all.
ResultCode AddDecodedFramePage(ImageJob& job, imaging::PixelSource& frame);

}  // namespace nv
