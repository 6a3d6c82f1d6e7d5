/*
 * Tells a file's container from its leading bytes, and serves a 24-bit bitmap in memory as BGRA
 * rows. The two parts share no state. The memory source keeps only the caller's pointer, so that
 * buffer must outlive it, and each read converts the requested rows afresh into the output.
 */
#include "imaging/decoder.h"

#include <cstring>

namespace nv::imaging {
namespace {

bool StartsWith(std::span<const uint8_t> bytes, std::span<const uint8_t> prefix) {
  // The size test comes first so that memcmp never reads past a short input, which simply does not
  // match.
  return bytes.size() >= prefix.size() &&
         std::memcmp(bytes.data(), prefix.data(), prefix.size()) == 0;
}

class MemoryBitmap : public PixelSource {
 public:
  MemoryBitmap(const uint8_t* bgr, uint32_t width, uint32_t height, size_t stride)
      : bgr_(bgr), width_(width), height_(height), stride_(stride) {}
  uint32_t width() const override { return width_; }
  uint32_t height() const override { return height_; }
  Alpha alpha() const override { return Alpha::kStraight; }

  bool ReadBgraRows(uint32_t first_row, uint32_t row_count, uint8_t* out,
                    size_t stride) override {
    // Subtracting instead of adding keeps a huge row_count from wrapping: with height 10 and
    // first_row 5, at most 5 rows pass.
    if (first_row > height_ || row_count > height_ - first_row) return false;
    for (uint32_t y = 0; y < row_count; ++y) {
      const uint8_t* from = bgr_ + (first_row + y) * stride_;
      uint8_t* to = out + y * stride;
      for (uint32_t x = 0; x < width_; ++x) {
        to[4 * x] = from[3 * x];
        to[4 * x + 1] = from[3 * x + 1];
        to[4 * x + 2] = from[3 * x + 2];
        // Every pixel is opaque, so its colour would be the same straight or premultiplied.
        to[4 * x + 3] = 255;
      }
    }
    return true;
  }

 private:
  const uint8_t* bgr_;
  uint32_t width_, height_;
  size_t stride_;
};

}  // namespace

Container DetectContainer(std::span<const uint8_t> first_bytes) {
  static constexpr uint8_t kBmp[] = {'B', 'M'};
  static constexpr uint8_t kPng[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  static constexpr uint8_t kTiffLittle[] = {'I', 'I', 0x2A, 0x00};
  static constexpr uint8_t kTiffBig[] = {'M', 'M', 0x00, 0x2A};
  if (StartsWith(first_bytes, kBmp)) return Container::kBmp;
  if (StartsWith(first_bytes, kPng)) return Container::kPng;
  if (StartsWith(first_bytes, kTiffLittle) || StartsWith(first_bytes, kTiffBig)) {
    return Container::kTiff;
  }
  return Container::kOther;
}

std::unique_ptr<PixelSource> BitmapFromMemory(const uint8_t* bgr, uint32_t width,
                                              uint32_t height, size_t stride) {
  return std::make_unique<MemoryBitmap>(bgr, width, height, stride);
}

}  // namespace nv::imaging
