#include "imaging/png_encoder.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <memory>

#include "frame/handle_owners.h"

namespace nv::imaging {
namespace {

constexpr uint32_t kMaxRowsPerWrite = 64;

[[noreturn]] void JumpOnError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void IgnoreWarning(png_structp, png_const_charp) {}

// Appends what libpng writes. Running out of memory becomes a libpng error
// once the exception is handled, so the jump never leaves a catch block.
void AppendToMemory(png_structp png, png_bytep data, size_t length) {
  auto* bytes = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  bool stored = true;
  try {
    bytes->insert(bytes->end(), data, data + length);
  } catch (...) {
    stored = false;
  }
  if (!stored) png_error(png, "out of memory");
}

void NoFlush(png_structp) {}

// Each libpng call that may fail is made in a leaf function whose locals
// need no destructors, so the longjmp skips no C++ clean-up.
bool WriteHeaderGuarded(png_structp png, png_infop info, std::vector<uint8_t>* bytes,
                        uint32_t width, uint32_t height, PngCompression compression) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, bytes, AppendToMemory, NoFlush);
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_ALL_FILTERS);
  png_set_compression_level(png, compression.level);
  png_set_compression_strategy(png, compression.strategy);
  png_set_compression_buffer_size(png, 65536);
  png_write_info(png, info);
  png_set_bgr(png);
  return true;
}

bool WriteRowsGuarded(png_structp png, png_bytepp rows, uint32_t row_count) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_write_rows(png, rows, row_count);
  return true;
}

bool WriteEndGuarded(png_structp png, png_infop info) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_write_end(png, info);
  return true;
}

}  // namespace

PngCompression DefaultPngCompression() { return {2, Z_DEFAULT_STRATEGY}; }

struct PngEncoder::Codec {
  ScopedPng png{ScopedPng::Direction::kWrite, JumpOnError, IgnoreWarning};
};

PngEncoder::PngEncoder(PngCompression compression)
    : compression_(compression), codec_(std::make_unique<Codec>()) {
  failed_ = !codec_->png;
}

PngEncoder::~PngEncoder() = default;

bool PngEncoder::Begin(uint32_t width, uint32_t height) {
  if (!failed_) {
    // A compressed photo rarely needs more than half its raw size;
    // reserving that avoids most regrowth of the buffer.
    bytes_.reserve(size_t{width} * height * 3 / 2 + 1024);
    failed_ = !WriteHeaderGuarded(codec_->png.png(), codec_->png.info(), &bytes_, width, height,
                                  compression_);
  }
  return !failed_;
}

bool PngEncoder::WriteRows(const uint8_t* bgr, uint32_t row_count, size_t stride) {
  for (uint32_t done = 0; done < row_count && !failed_;) {
    png_bytep rows[kMaxRowsPerWrite];
    const uint32_t part = std::min(row_count - done, kMaxRowsPerWrite);
    for (uint32_t i = 0; i < part; ++i) rows[i] = const_cast<png_bytep>(bgr + (done + i) * stride);
    failed_ = !WriteRowsGuarded(codec_->png.png(), rows, part);
    done += part;
  }
  return !failed_;
}

bool PngEncoder::Finish() {
  if (!failed_) failed_ = !WriteEndGuarded(codec_->png.png(), codec_->png.info());
  return !failed_;
}

}  // namespace nv::imaging
