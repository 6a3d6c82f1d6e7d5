// The walk over a JPEG file's marker segments up to its start of scan,
// looking for the one frame header a pass-through page may have: 8-bit
// baseline, extended or progressive Huffman coding, one (gray) or three
// (colour) components, height given in the header.
#pragma once

#include <cstdint>
#include <span>

namespace nv {

struct JpegFrameInfo {
  int32_t width = 0;
  int32_t height = 0;
  int32_t components = 0;  // 1 or 3
};

struct JpegHeaderScan {
  enum class Outcome {
    kAccepted,  // the start of scan follows an accepted frame header
    kRefused,   // anything else the walk can decide
    kNeedMore,  // the bytes end before the walk does (only for a prefix)
  };
  Outcome outcome = Outcome::kRefused;
  JpegFrameInfo frame = {};
};

// Walks `bytes`, the first bytes of the file; `whole_file` says whether the
// file ends there (a walk running past the end then refuses instead of
// asking for more). Pure: reads nothing but the bytes.
JpegHeaderScan ReadJpegFrameHeader(std::span<const uint8_t> bytes, bool whole_file);

}  // namespace nv
