// Reads back the JPEG files the library writes, with an independent decoder
// path (TurboJPEG's decompressor; on Windows the imaging component's), so
// tests can check size and pixels.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace nvtest {

struct DecodedImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> bgr;  // width * 3 bytes per row, no padding

  // Blue, green, red of one pixel, packed as 0xRRGGBB.
  uint32_t Rgb(int x, int y) const {
    const size_t at = (static_cast<size_t>(y) * width + x) * 3;
    return (uint32_t{bgr[at + 2]} << 16) | (uint32_t{bgr[at + 1]} << 8) | bgr[at];
  }
};

// Nothing when the bytes are not a JPEG the decoder reads.
std::optional<DecodedImage> DecodeJpeg(const std::string& bytes);

}  // namespace nvtest
