// JPEG encoding of 24-bit blue-green-red rows, straight from the caller's
// buffer: no copy and no format conversion on our side.
#pragma once

#include <cstdint>
#include <cstdio>

namespace nv::imaging {

// Rows from top to bottom, each width pixels of 3 bytes (blue, green, red),
// stride bytes apart.
struct BgrRows {
  const uint8_t* pixels = nullptr;
  int32_t width = 0;
  int32_t height = 0;
  int32_t stride = 0;
};

enum class JpegWritten {
  kDone,
  kFailed,
  kNoEncoder,  // the system's imaging component cannot be reached (COM)
};

// Encodes the rows as a baseline JPEG with 4:2:0 chroma subsampling at
// quality 1 to 100 and writes it to the stream. The stream is left open.
JpegWritten WriteJpeg(const BgrRows& rows, int quality, FILE* stream);

}  // namespace nv::imaging
