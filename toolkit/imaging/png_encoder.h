// PNG encoding into memory: 24-bit B, G, R rows in, a non-interlaced 8-bit
// RGB PNG out, each row's filter chosen adaptively (as libpng chooses it),
// all image data in one zlib stream, rows compressed as they arrive: only
// a few rows and the encoding itself are held.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace nv::imaging {

// zlib settings of the encoder, chosen by measurement on photographs and
// screenshots (see the images benchmark). The Windows imaging component
// offers no such settings and ignores them.
struct PngCompression {
  int level = 0;
  int strategy = 0;
};
PngCompression DefaultPngCompression();

class PngEncoder {
 public:
  explicit PngEncoder(PngCompression compression = DefaultPngCompression());
  PngEncoder(const PngEncoder&) = delete;
  PngEncoder& operator=(const PngEncoder&) = delete;
  ~PngEncoder();

  // Writes the signature and header; false on any failure, after which the
  // encoder accepts nothing more.
  bool Begin(uint32_t width, uint32_t height);
  // The next row_count rows, `stride` bytes apart.
  bool WriteRows(const uint8_t* bgr, uint32_t row_count, size_t stride);
  // Ends the image data and writes the end chunk.
  bool Finish();

  std::span<const uint8_t> bytes() const { return bytes_; }

 private:
  bool Fail();
  // Compresses the bytes, appending an IDAT chunk whenever one is full.
  bool Deflate(const uint8_t* data, size_t length, int flush);

  struct Codec;  // the compressor's state
  PngCompression compression_;
  std::unique_ptr<Codec> codec_;
  std::vector<uint8_t> bytes_;
  bool failed_ = false;
};

}  // namespace nv::imaging
