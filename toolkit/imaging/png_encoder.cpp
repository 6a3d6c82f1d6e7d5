#include "imaging/png_encoder.h"

#include <zlib.h>

#include <algorithm>
#include <array>

#include "imaging/png_row_filter.h"

namespace nv::imaging {
namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
// Compressed data go out in IDAT chunks of at most this size, as libpng
// writes them.
constexpr size_t kIdatChunkBytes = 65536;
constexpr int kWindowBits = 15, kMemoryLevel = 8;

void AppendBigEndian32(std::vector<uint8_t>& bytes, uint32_t value) {
  bytes.insert(bytes.end(), {static_cast<uint8_t>(value >> 24), static_cast<uint8_t>(value >> 16),
                             static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)});
}

// Length, type, data, and the CRC-32 of type and data.
void AppendChunk(std::vector<uint8_t>& bytes, const char (&type)[5], const uint8_t* data, size_t length) {
  AppendBigEndian32(bytes, static_cast<uint32_t>(length));
  const size_t type_at = bytes.size();
  bytes.insert(bytes.end(), type, type + 4);
  bytes.insert(bytes.end(), data, data + length);
  const uLong crc = crc32_z(0, bytes.data() + type_at, 4 + length);
  AppendBigEndian32(bytes, static_cast<uint32_t>(crc));
}

// Width, height, bit depth 8, colour type 2 (RGB), compression, filter and
// interlace methods 0.
void AppendHeader(std::vector<uint8_t>& bytes, uint32_t width, uint32_t height) {
  std::vector<uint8_t> fields;
  AppendBigEndian32(fields, width);
  AppendBigEndian32(fields, height);
  fields.insert(fields.end(), {8, 2, 0, 0, 0});
  bytes.insert(bytes.end(), kSignature, kSignature + sizeof kSignature);
  AppendChunk(bytes, "IHDR", fields.data(), fields.size());
}

}  // namespace

PngCompression DefaultPngCompression() { return {2, Z_DEFAULT_STRATEGY}; }

// The deflate stream and the row filter; the compressed data collect in
// `pending` until a chunk is full.
struct PngEncoder::Codec {
  z_stream zlib{};
  bool open = false;
  std::unique_ptr<RowFilter> filter;
  std::array<uint8_t, kIdatChunkBytes> pending;
  ~Codec() {
    if (open) deflateEnd(&zlib);
  }
};

PngEncoder::PngEncoder(PngCompression compression)
    : compression_(compression), codec_(std::make_unique<Codec>()) {}

PngEncoder::~PngEncoder() = default;

bool PngEncoder::Begin(uint32_t width, uint32_t height) {
  if (failed_ || width == 0 || height == 0) return Fail();
  codec_->open = deflateInit2(&codec_->zlib, compression_.level, Z_DEFLATED, kWindowBits, kMemoryLevel,
                              compression_.strategy) == Z_OK;
  if (!codec_->open) return Fail();
  codec_->filter = std::make_unique<RowFilter>(width, height);
  codec_->zlib.next_out = codec_->pending.data();
  codec_->zlib.avail_out = kIdatChunkBytes;
  // A compressed photo rarely needs more than half its raw size;
  // reserving that avoids most regrowth of the buffer.
  bytes_.reserve(size_t{width} * height * 3 / 2 + 1024);
  AppendHeader(bytes_, width, height);
  return true;
}

bool PngEncoder::Fail() {
  failed_ = true;
  return false;
}

bool PngEncoder::Deflate(const uint8_t* data, size_t length, int flush) {
  z_stream& zlib = codec_->zlib;
  zlib.next_in = const_cast<uint8_t*>(data);
  zlib.avail_in = static_cast<uInt>(length);
  while (true) {
    const int status = deflate(&zlib, flush);
    if (status == Z_STREAM_ERROR) return Fail();
    const bool ended = status == Z_STREAM_END;
    if (zlib.avail_out == 0 || ended) {
      const size_t filled = kIdatChunkBytes - zlib.avail_out;
      if (filled > 0) AppendChunk(bytes_, "IDAT", codec_->pending.data(), filled);
      zlib.next_out = codec_->pending.data();
      zlib.avail_out = kIdatChunkBytes;
    }
    if (ended || (flush == Z_NO_FLUSH && zlib.avail_in == 0)) return true;
  }
}

bool PngEncoder::WriteRows(const uint8_t* bgr, uint32_t row_count, size_t stride) {
  if (failed_ || codec_->filter == nullptr) return Fail();
  const size_t filtered_bytes = 1 + codec_->filter->row_bytes();
  for (uint32_t row = 0; row < row_count; ++row) {
    if (!Deflate(codec_->filter->Next(bgr + row * stride), filtered_bytes, Z_NO_FLUSH)) return false;
  }
  return true;
}

bool PngEncoder::Finish() {
  if (failed_ || codec_->filter == nullptr || !Deflate(nullptr, 0, Z_FINISH)) return Fail();
  AppendChunk(bytes_, "IEND", nullptr, 0);
  return true;
}

}  // namespace nv::imaging
