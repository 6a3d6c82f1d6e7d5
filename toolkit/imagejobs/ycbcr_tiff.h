// The job's own reader for the one kind of TIFF the decoder leaves aside:
// little-endian, PackBits-compressed, YCbCr with 4:2:0 subsampling, three
// 8-bit samples, chunky, top-left, in strips. Every image file directory
// becomes one page through the same PNG step as any decoded frame.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <span>

#include "frame/call_frame.h"
#include "imagejobs/image_job.h"

namespace nv {

// PackBits: a control byte n below 128 copies the next n + 1 bytes, above
// 128 repeats the next byte 257 - n times, 128 is skipped. True when the
// input decodes to exactly out.size() bytes.
bool UnpackBits(std::span<const uint8_t> in, std::span<uint8_t> out);

// The colour conversion of one directory: lookup tables from its
// ReferenceBlackWhite values and its luma coefficients (red, green, blue).
struct YCbCrConversion {
  std::array<double, 256> y{}, cb{}, cr{};
  double red = 0.299, green = 0.587, blue = 0.114;
};
YCbCrConversion MakeYCbCrConversion(const std::array<double, 6>& reference_black_white,
                                    const std::array<double, 3>& coefficients);

// Converts the decoded units of the strip covering rows [first_row,
// end_row) into the 24-bit B, G, R image (width pixels a row, no padding).
// Each 6-byte unit is Y00 Y01 Y10 Y11 Cb Cr of one 2 x 2 block, blocks left
// to right, then top to bottom; samples beyond the image are skipped.
void ConvertYCbCrStrip(std::span<const uint8_t> units, const YCbCrConversion& conversion,
                       uint32_t width, uint32_t first_row, uint32_t end_row, uint8_t* bgr);

// One page per directory of the open file, read from its start. NV_OK;
// NV_JOB_IMAGE_REFUSED for anything outside the one accepted kind, a loop in
// the directory chain or damaged data (pages of earlier directories stay
// written); NV_JOB_LIMIT_REACHED for the page, size and byte limits;
// NV_JOB_WRITE_FAILED.
ResultCode AddYCbCrTiffFrames(ImageJob& job, FILE* file);

}  // namespace nv
