// A decoded frame's page: the IDAT data of an 8-bit RGB PNG encoding, copied
// unchanged as one /FlateDecode stream whose PNG predictors the reader
// undoes. Nothing is compressed or re-encoded here.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "frame/call_frame.h"
#include "imagejobs/image_job.h"

namespace nv {

// Where the compressed data lie in a PNG's bytes, in file order.
struct PngImageData {
  std::vector<std::span<const uint8_t>> idat_chunks;
  uint64_t total_length = 0;
};

// Checks that `png` is a non-interlaced 8-bit RGB PNG of the expected size
// and walks its chunks to the IEND. NV_OK and the IDAT data, or
// NV_JOB_IMAGE_REFUSED. Pure: chunk checksums are not verified.
ResultCode FindPngImageData(std::span<const uint8_t> png, uint32_t width, uint32_t height,
                            PngImageData& data);

// One page from an encoded frame. NV_OK; NV_JOB_IMAGE_REFUSED for a PNG that is not
// what the encoder promises; NV_JOB_WRITE_FAILED; NV_JOB_LIMIT_REACHED for the page or
// byte limit.
ResultCode AddPngStreamPage(ImageJob& job, std::span<const uint8_t> png, uint32_t width,
                            uint32_t height);

}  // namespace nv
