// The decoders behind OpenDecoder, one per container kind. Each reads the
// stream it is given (an ImageFile's, which outlives it) and seeks to where
// it reads, since other readers share that stream.
#pragma once

#include <cstdio>

#include "imaging/decoder.h"

namespace nv::imaging {

std::unique_ptr<Decoder> OpenPngDecoder(FILE* stream);
std::unique_ptr<Decoder> OpenTiffDecoder(FILE* stream);
std::unique_ptr<Decoder> OpenBmpDecoder(FILE* stream);

// A frame decoded whole on first use into straight or premultiplied BGRA,
// then served by row range.
class WholeFrameSource : public PixelSource {
 public:
  WholeFrameSource(uint32_t width, uint32_t height, Alpha alpha)
      : width_(width), height_(height), alpha_(alpha) {}
  uint32_t width() const override { return width_; }
  uint32_t height() const override { return height_; }
  Alpha alpha() const override { return alpha_; }
  bool ReadBgraRows(uint32_t first_row, uint32_t row_count, uint8_t* out,
                    size_t stride) override;

 protected:
  // Fills pixels (width * height * 4 bytes, rows top to bottom).
  virtual bool DecodeAll(uint8_t* pixels) = 0;

 private:
  uint32_t width_, height_;
  Alpha alpha_;
  std::unique_ptr<uint8_t[]> pixels_;
  bool failed_ = false;
};

// Swaps the first and third byte of every 4-byte pixel (RGBA <-> BGRA).
void SwapRedBlue(uint8_t* pixels, size_t pixel_count);

}  // namespace nv::imaging
