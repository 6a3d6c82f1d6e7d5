// How one image file becomes pages of an open job: JPEG files pass through
// unchanged; BMP, PNG and TIFF frames are decoded and stored as PNG data;
// YCbCr TIFFs the decoder leaves aside go through the job's own decoder.
#pragma once

#include <string>

#include "frame/call_frame.h"
#include "imagejobs/image_job.h"
#include "imaging/image_file.h"

namespace nv {

// The whole of NV_AddImageFile (take_as_jpeg false: the file's first bytes
// decide) and NV_AddJPGPage (true). Holds the registry lock throughout; the
// job is left open only on success.
ResultCode AddImageToJob(int32_t job_id, const char* path, bool take_as_jpeg);

// One /DCTDecode page holding the file's bytes unchanged, after its markers
// were checked.
ResultCode AddJpegPage(ImageJob& job, const std::string& path);

// One page per frame of a BMP, PNG or TIFF file.
ResultCode AddFramesThroughImaging(ImageJob& job, const imaging::ImageFile& image);

}  // namespace nv
