#include "imagejobs/unchanged_png.h"

#include <libdeflate.h>
#include <zlib.h>

#include <cstring>
#include <memory>
#include <vector>

#include "imagejobs/job_limits.h"
#include "imagejobs/png_stream_page.h"

namespace nv {
namespace {

constexpr size_t kSignatureLength = 8;
constexpr size_t kChunkFraming = 12;  // length, type, checksum
constexpr uint32_t kLongestChunk = 0x7FFFFFFF;
constexpr uint8_t kMostFilterType = 4;  // Paeth

uint32_t BigEndian32(const uint8_t* bytes) {
  return (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) |
         bytes[3];
}

bool IsLetter(uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool TypeIs(const uint8_t* type, const char (&name)[5]) { return std::memcmp(type, name, 4) == 0; }

// What the decoding path would take differently, or refuse: a transparent
// colour or palette, a critical chunk it does not know, a second header.
bool ChunkKindAllowed(const uint8_t* type, size_t at) {
  if (!IsLetter(type[0]) || !IsLetter(type[1]) || !IsLetter(type[2]) || !IsLetter(type[3])) {
    return false;
  }
  if (TypeIs(type, "IHDR")) return at == kSignatureLength;
  if (TypeIs(type, "IDAT") || TypeIs(type, "IEND")) return true;
  const bool critical = type[0] >= 'A' && type[0] <= 'Z';
  return !critical && !TypeIs(type, "tRNS");
}

// The chunk walk itself was checked by FindPngImageData; this one checks
// names, kinds, checksums and the run of IDAT chunks, up to the IEND.
bool ChunksIntact(std::span<const uint8_t> png) {
  bool idat_seen = false, idat_run_over = false;
  for (size_t at = kSignatureLength;;) {
    const uint32_t length = BigEndian32(png.data() + at);
    const uint8_t* type = png.data() + at + 4;
    if (length > kLongestChunk || !ChunkKindAllowed(type, at)) return false;
    const uLong checksum = crc32_z(crc32_z(0, nullptr, 0), type, size_t{length} + 4);
    if (checksum != BigEndian32(type + 4 + length)) return false;
    if (TypeIs(type, "IDAT")) {
      if (idat_run_over) return false;
      idat_seen = true;
    } else {
      idat_run_over = idat_seen;
      if (TypeIs(type, "IEND")) return true;
    }
    at += size_t{length} + kChunkFraming;
  }
}

// A reader keeps only the window the zlib header declares; no distance can
// reach beyond it when the window holds all the output there is.
bool WindowCoversEveryDistance(std::span<const uint8_t> zlib_data, uint64_t raw_length) {
  if (zlib_data.size() < 2) return false;
  const unsigned window_bits = (zlib_data[0] >> 4) + 8;
  return window_bits == 15 || raw_length <= (uint64_t{1} << window_bits);
}

struct DecompressorFree {
  void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

// The whole stream is inflated into one buffer of the exact expected size;
// it must fill the buffer, end where the data end, and every row must start
// with a known filter type.
bool InflatesToFilteredRows(std::span<const uint8_t> zlib_data, uint32_t width, uint32_t height) {
  const size_t row_length = size_t{width} * 3 + 1;
  const size_t raw_length = row_length * height;
  if (!WindowCoversEveryDistance(zlib_data, raw_length)) return false;
  const std::unique_ptr<libdeflate_decompressor, DecompressorFree> decompressor(
      libdeflate_alloc_decompressor());
  const auto raw = std::make_unique_for_overwrite<uint8_t[]>(raw_length);
  if (!decompressor || !raw) return false;
  size_t read = 0, written = 0;
  if (libdeflate_zlib_decompress_ex(decompressor.get(), zlib_data.data(), zlib_data.size(),
                                    raw.get(), raw_length, &read,
                                    &written) != LIBDEFLATE_SUCCESS ||
      read != zlib_data.size() || written != raw_length) {
    return false;
  }
  for (size_t row = 0; row < raw_length; row += row_length) {
    if (raw[row] > kMostFilterType) return false;
  }
  return true;
}

std::vector<uint8_t> Concatenated(const PngImageData& data) {
  std::vector<uint8_t> joined;
  joined.reserve(data.total_length);
  for (const auto chunk : data.idat_chunks) joined.insert(joined.end(), chunk.begin(), chunk.end());
  return joined;
}

bool DataInflateToFilteredRows(const PngImageData& data, uint32_t width, uint32_t height) {
  if (data.idat_chunks.size() == 1) {
    return InflatesToFilteredRows(data.idat_chunks.front(), width, height);
  }
  return InflatesToFilteredRows(Concatenated(data), width, height);
}

}  // namespace

bool HeaderMayPassUnchanged(std::span<const uint8_t> first_bytes) {
  static constexpr uint8_t kIhdr[] = {'I', 'H', 'D', 'R'};
  return first_bytes.size() >= kPngHeaderBytes &&
         std::memcmp(first_bytes.data() + 12, kIhdr, sizeof kIhdr) == 0 &&
         first_bytes[24] == 8 && first_bytes[25] == 2 && first_bytes[28] == 0;
}

std::optional<PngSize> SizeIfPassingUnchanged(std::span<const uint8_t> png) {
  if (png.size() < kSignatureLength + kChunkFraming + 13) return std::nullopt;
  const PngSize size{BigEndian32(png.data() + 16), BigEndian32(png.data() + 20)};
  if (size.width == 0 || size.height == 0 || FrameTooLarge(size.width, size.height)) {
    return std::nullopt;
  }
  PngImageData data;
  if (FindPngImageData(png, size.width, size.height, data) != NV_OK || !ChunksIntact(png) ||
      !DataInflateToFilteredRows(data, size.width, size.height)) {
    return std::nullopt;
  }
  return size;
}

}  // namespace nv
