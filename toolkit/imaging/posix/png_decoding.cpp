// PNG frames through libpng: every bit depth, palette, gray, tRNS and 16-bit
// samples (scaled to 8) become straight-alpha BGRA. No gamma is applied.
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <vector>

#include "imaging/posix/codec_owners.h"
#include "imaging/posix/decoder_backends.h"
#include "platform/reading.h"

namespace nv::imaging {
namespace {

// libpng reports errors by longjmp to the last setjmp; these handlers stay
// silent and let the guarded call below turn the jump into false.
[[noreturn]] void JumpOnError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void IgnoreWarning(png_structp, png_const_charp) {}

// Each libpng call that may fail is made here, in leaf functions whose
// locals need no destructors, so the longjmp skips no C++ clean-up.
// The size is only read here: libpng's own default limit of 1000000
// pixels a side is lifted, and its row buffers are made only when the
// pixels are read, so the caller sees the size of any frame and refuses an
// oversized one itself.
bool ReadHeaderGuarded(png_structp png, png_infop info, FILE* file) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_user_limits(png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
  png_init_io(png, file);
  png_read_info(png, info);
  png_set_expand(png);
  png_set_scale_16(png);
  png_set_gray_to_rgb(png);
  png_set_bgr(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  return true;
}

bool ReadImageGuarded(png_structp png, png_infop info, png_bytepp rows, size_t row_bytes) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != row_bytes) return false;
  png_read_image(png, rows);
  return true;
}

// Reads the file from its start; between the header and the pixels nothing
// else reads the stream, so libpng's sequential reads go on where it left.
class PngReader {
 public:
  explicit PngReader(FILE* file) : file_(file) {}

  bool ReadHeader() {
    return structs_ && platform::SeekTo(file_, 0) &&
           ReadHeaderGuarded(structs_.png(), structs_.info(), file_);
  }
  uint32_t width() const { return png_get_image_width(structs_.png(), structs_.info()); }
  uint32_t height() const { return png_get_image_height(structs_.png(), structs_.info()); }

  bool ReadImage(uint8_t* pixels) {
    std::vector<png_bytep> rows(height());
    for (uint32_t y = 0; y < height(); ++y) rows[y] = pixels + size_t{y} * width() * 4;
    return ReadImageGuarded(structs_.png(), structs_.info(), rows.data(), size_t{width()} * 4);
  }

 private:
  FILE* file_;  // the decoder's caller keeps it open
  ScopedPng structs_{JumpOnError, IgnoreWarning};
};

class PngFrame : public WholeFrameSource {
 public:
  explicit PngFrame(std::unique_ptr<PngReader> reader)
      : WholeFrameSource(reader->width(), reader->height(), Alpha::kStraight),
        reader_(std::move(reader)) {}

 protected:
  bool DecodeAll(uint8_t* pixels) override { return reader_->ReadImage(pixels); }

 private:
  std::unique_ptr<PngReader> reader_;
};

class PngDecoder : public Decoder {
 public:
  explicit PngDecoder(FILE* file) : file_(file) {}
  Container container() const override { return Container::kPng; }
  uint32_t frame_count() const override { return 1; }

  std::unique_ptr<PixelSource> Frame(uint32_t index) override {
    if (index != 0) return nullptr;
    auto reader = std::make_unique<PngReader>(file_);
    if (!reader->ReadHeader()) return nullptr;
    return std::make_unique<PngFrame>(std::move(reader));
  }

 private:
  FILE* file_;
};

}  // namespace

std::unique_ptr<Decoder> OpenPngDecoder(FILE* stream) {
  return std::make_unique<PngDecoder>(stream);
}

}  // namespace nv::imaging
