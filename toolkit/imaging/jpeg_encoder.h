// JPEG encoding of 24-bit blue-green-red rows, straight from the caller's
// buffer: no copy and no format conversion on our side.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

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

// Where the encoding goes: called once with all its bytes; false when they
// could not be written (or their file not made).
using JpegSink = std::function<bool(std::span<const uint8_t> jpeg)>;

// Encodes the rows as a baseline JPEG with 4:2:0 chroma subsampling at
// quality 1 to 100 and hands it to the sink. The encoder is reached first:
// without it the sink is never called, so no file is made for nothing.
JpegWritten WriteJpeg(const BgrRows& rows, int quality, const JpegSink& sink);

}  // namespace nv::imaging
