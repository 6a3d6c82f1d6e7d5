// PNG encoding into memory: 24-bit B, G, R rows in, a non-interlaced 8-bit
// RGB PNG out, each row's filter chosen adaptively (as libpng chooses it),
// all image data in one zlib stream, rows compressed as they arrive in
// slices of a bounded size: only a few rows, one slice and the encoding
// itself are held.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace nv::imaging {

// The compression level of the encoder (libdeflate's, 1 to 12), chosen by
// measurement on wallpapers and screenshots (see the images benchmark).
// The Windows imaging component offers no such setting and ignores it.
struct PngCompression {
  int level = 0;
};
PngCompression DefaultPngCompression();

class PngEncoder {
 public:
  explicit PngEncoder(PngCompression compression = DefaultPngCompression());
  PngEncoder(const PngEncoder&) = delete;
  PngEncoder& operator=(const PngEncoder&) = delete;
  ~PngEncoder();

  // False when the platform's encoder cannot be used at all (on Windows: no
  // imaging factory, or no memory stream to encode into); then no image was
  // looked at, and the failure is not the image's.
  bool Available() const;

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
  void AppendIdat(std::span<const uint8_t> data);

  struct Codec;  // the row filter's and the compressor's state
  PngCompression compression_;
  std::unique_ptr<Codec> codec_;
  std::vector<uint8_t> bytes_;
  bool failed_ = false;
};

}  // namespace nv::imaging
