#include "imaging/png_encoder.h"

#include <zlib.h>

#include <algorithm>
#include <array>

#include "imaging/posix/png_row_filter.h"
#include "imaging/posix/sliced_zlib_stream.h"

namespace nv::imaging {
namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
// Compressed data go out in IDAT chunks of at most this size, as libpng
// writes them.
constexpr size_t kIdatChunkBytes = 65536;
// Filtered rows are compressed this many bytes at a time: few enough to
// bound the memory of any frame, enough that the lost matches across slice
// ends cost well under 1% of the size.
constexpr size_t kSliceBytes = 256 * 1024;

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

// libdeflate's level 2: 11% smaller than zlib's level 2 on the wallpapers
// of the images benchmark and 2% on text pages, at twice the speed; level 1
// is faster on pictures but 9% larger on text pages (images-encoder).
PngCompression DefaultPngCompression() { return {2}; }

// The row filter and the compressed stream, which hands each finished slice
// to the IDAT chunks.
struct PngEncoder::Codec {
  std::unique_ptr<RowFilter> filter;
  std::unique_ptr<SlicedZlibStream> zlib;
};

PngEncoder::PngEncoder(PngCompression compression)
    : compression_(compression), codec_(std::make_unique<Codec>()) {}

PngEncoder::~PngEncoder() = default;

bool PngEncoder::Available() const { return true; }

bool PngEncoder::Begin(uint32_t width, uint32_t height) {
  if (failed_ || width == 0 || height == 0) return Fail();
  codec_->filter = std::make_unique<RowFilter>(width, height);
  codec_->zlib = std::make_unique<SlicedZlibStream>(
      compression_.level, kSliceBytes, [this](std::span<const uint8_t> data) { AppendIdat(data); });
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

void PngEncoder::AppendIdat(std::span<const uint8_t> data) {
  for (size_t at = 0; at < data.size(); at += kIdatChunkBytes) {
    AppendChunk(bytes_, "IDAT", data.data() + at, std::min(kIdatChunkBytes, data.size() - at));
  }
}

bool PngEncoder::WriteRows(const uint8_t* bgr, uint32_t row_count, size_t stride) {
  if (failed_ || codec_->filter == nullptr) return Fail();
  const size_t filtered_bytes = 1 + codec_->filter->row_bytes();
  for (uint32_t row = 0; row < row_count; ++row) {
    if (!codec_->zlib->Add(std::span(codec_->filter->Next(bgr + row * stride), filtered_bytes))) return Fail();
  }
  return true;
}

bool PngEncoder::Finish() {
  if (failed_ || codec_->filter == nullptr || !codec_->zlib->Finish()) return Fail();
  AppendChunk(bytes_, "IEND", nullptr, 0);
  return true;
}

}  // namespace nv::imaging
