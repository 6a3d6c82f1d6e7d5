/*
 * Turns an encoded PNG into a PDF page without touching the compressed data. FindPngImageData
 * checks the header and collects views of the IDAT chunks; AddPngStreamPage then checks the
 * limits, writes the page objects with the total length, appends the chunks one after another and
 * hashes them on the way. The finished record goes to EndImageStream.
 */
#include "imagejobs/png_stream_page.h"

#include <cstring>
#include <string>

#include "imagejobs/fnv1a.h"
#include "imagejobs/image_pdf_writer.h"
#include "imagejobs/job_limits.h"
#include "frame/call_frame.h"

namespace nv {
namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
constexpr size_t kHeaderChunkLength = 13;
constexpr size_t kChunkFraming = 12;  // length, type, checksum
constexpr size_t kFirstChunkAfterHeader = 8 + kChunkFraming + kHeaderChunkLength;  // 33
constexpr uint64_t kStreamSizeLimit = 1ull << 32;

uint32_t BigEndian32(std::span<const uint8_t> bytes, size_t at) {
  return (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) |
         (uint32_t{bytes[at + 2]} << 8) | bytes[at + 3];
}

bool TypeIs(std::span<const uint8_t> bytes, size_t at, const char (&type)[5]) {
  return std::memcmp(bytes.data() + at, type, 4) == 0;
}

// Bit depth 8, colour type 2 (RGB), compression 0, filter 0, no interlace.
bool HeaderIsRgb8(std::span<const uint8_t> png, uint32_t width, uint32_t height) {
  static constexpr uint8_t kRgb8Fields[5] = {8, 2, 0, 0, 0};
  return std::memcmp(png.data(), kSignature, sizeof kSignature) == 0 &&
         BigEndian32(png, 8) == kHeaderChunkLength && TypeIs(png, 12, "IHDR") &&
         BigEndian32(png, 16) == width && BigEndian32(png, 20) == height &&
         std::memcmp(png.data() + 24, kRgb8Fields, sizeof kRgb8Fields) == 0;
}

// The reader needs the width to split the inflated data into rows: 100 columns of 3 bytes and a
// filter byte make 301 bytes a row.
std::string FlateFilter(uint32_t width) {
  return "/FlateDecode /DecodeParms << /Predictor 15 /Colors 3 /BitsPerComponent 8 /Columns " +
         std::to_string(width) + " >>";
}

}  // namespace

ResultCode FindPngImageData(std::span<const uint8_t> png, uint32_t width, uint32_t height,
                            PngImageData& data) {
  // HeaderIsRgb8 reads at fixed offsets, so the 33 bytes of signature and header chunk must be
  // there first.
  if (png.size() >= kStreamSizeLimit || png.size() <= 32) return NV_JOB_IMAGE_REFUSED;
  if (!HeaderIsRgb8(png, width, height)) return NV_JOB_IMAGE_REFUSED;
  if (png.size() - kFirstChunkAfterHeader < kChunkFraming) return NV_JOB_IMAGE_REFUSED;
  // Clears what an earlier call left. After a refusal further on, data may hold part of the
  // chunks.
  data = {};
  size_t at = kFirstChunkAfterHeader;
  while (true) {
    const uint64_t length = BigEndian32(png, at);
    // At least 12 bytes remain from `at` on each pass, so the subtraction cannot wrap. In 100
    // bytes with `at` at 33, a chunk may hold at most 55.
    if (length > png.size() - at - kChunkFraming) return NV_JOB_IMAGE_REFUSED;
    if (TypeIs(png, at + 4, "IDAT")) {
      // The view points into png, whose bytes must outlive data.
      data.idat_chunks.push_back(png.subspan(at + 8, length));
      data.total_length += length;
    } else if (TypeIs(png, at + 4, "IEND")) {
      // Bytes after the IEND are not looked at.
      return length == 0 && data.total_length > 0 ? NV_OK : NV_JOB_IMAGE_REFUSED;
    }
    at += length + kChunkFraming;
    if (png.size() - at < kChunkFraming) return NV_JOB_IMAGE_REFUSED;
  }
}

ResultCode AddPngStreamPage(ImageJob& job, std::span<const uint8_t> png, uint32_t width,
                            uint32_t height) {
  PngImageData data;
  if (const ResultCode found = FindPngImageData(png, width, height, data); found != NV_OK) {
    return found;
  }
  // Tested before the first write, so a page turned down here or above adds nothing to the output.
  if (job.pages.size() >= JobPageLimit() ||
      data.total_length > kImagePdfByteLimit - job.bytes_written) {
    return NV_JOB_LIMIT_REACHED;
  }
  const ImageInfo info{static_cast<int32_t>(width), static_cast<int32_t>(height), 3};
  if (!WritePageObjects(job, info, data.total_length, FlateFilter(width))) {
    return NV_JOB_WRITE_FAILED;
  }
  // Taken between the page objects and the first chunk, when bytes_written is the offset at which
  // the data begin.
  PageRecord record{job.bytes_written, data.total_length, kFnv1aOffsetBasis};
  for (const auto chunk : data.idat_chunks) {
    if (!AppendBytes(job, chunk)) return NV_JOB_WRITE_FAILED;
    record.digest = Fnv1a(record.digest, chunk);
  }
  return EndImageStream(job, record) ? NV_OK : NV_JOB_WRITE_FAILED;
}

}  // namespace nv
