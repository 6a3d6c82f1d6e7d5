/*
 * Turns each directory of an accepted TIFF into a page of the job, following the chain of
 * directory offsets from the file header. For each directory the form and the size limit are
 * checked first, then the strip lists and colour parameters are read into a Layout and a
 * YCbCrConversion. The strips are then unpacked one by one and converted into a single B, G, R
 * buffer, which goes to the job as a decoded frame. The order matters: the later steps divide,
 * allocate and index by values the earlier ones have checked. The first failure ends the walk with
 * its result code.
 */
#include "imagejobs/ycbcr_tiff.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "imagejobs/decoded_frame_page.h"
#include "imagejobs/job_limits.h"
#include "frame/call_frame.h"
#include "imagejobs/read_file.h"
#include "imagejobs/tiff_directory.h"
#include "imaging/decoder.h"

namespace nv {
namespace {

enum Tag : uint16_t {
  kImageWidth = 256,
  kImageLength = 257,
  kBitsPerSample = 258,
  kCompression = 259,
  kPhotometric = 262,
  kStripOffsets = 273,
  kOrientation = 274,
  kSamplesPerPixel = 277,
  kRowsPerStrip = 278,
  kStripByteCounts = 279,
  kPlanarConfiguration = 284,
  kYCbCrCoefficients = 529,
  kYCbCrSubSampling = 530,
  kReferenceBlackWhite = 532,
};

constexpr uint32_t kPackBits = 32773;
constexpr uint32_t kYCbCr = 6;
constexpr uint8_t kSignature[4] = {0x49, 0x49, 0x2A, 0x00};
// Black and white pairs for Y, Cb and Cr in turn. With these values the tables of
// MakeYCbCrConversion reduce to y[v] = v and cb[v] = cr[v] = v - 128.
constexpr std::array<double, 6> kDefaultReferenceBlackWhite = {0, 255, 128, 255, 128, 255};
constexpr std::array<double, 3> kDefaultCoefficients = {0.299, 0.587, 0.114};

// Filled in two steps: HasRequiredForm sets the sizes, ReadStrips then lowers rows_per_strip to
// the image height at most and fills both vectors with one entry per strip.
struct Layout {
  uint32_t width = 0, height = 0, rows_per_strip = 0;
  std::vector<uint32_t> strip_offsets, strip_byte_counts;
};

uint8_t ClampToByte(double value) {
  if (value > 255) return 255;
  if (value < 0) return 0;
  return static_cast<uint8_t>(value);
}

// The fixed values every accepted directory has, in the order checked.
bool HasRequiredForm(FILE* file, const tiff::Directory& ifd, Layout& layout) {
  layout.width = tiff::SingleValue(ifd, kImageWidth, 0);
  layout.height = tiff::SingleValue(ifd, kImageLength, 0);
  layout.rows_per_strip = tiff::SingleValue(ifd, kRowsPerStrip, layout.height);
  // ReadStrips divides by the rows per strip, so a zero must not get past here.
  if (layout.width == 0 || layout.height == 0 || layout.rows_per_strip == 0) return false;
  if (tiff::SingleValue(ifd, kCompression, 1) != kPackBits ||
      tiff::SingleValue(ifd, kPhotometric, 0) != kYCbCr ||
      tiff::SingleValue(ifd, kSamplesPerPixel, 1) != 3 ||
      tiff::SingleValue(ifd, kOrientation, 1) != 1 ||
      tiff::SingleValue(ifd, kPlanarConfiguration, 1) != 1) {
    return false;
  }
  const auto bits = ifd.entries.find(kBitsPerSample);
  if (bits == ifd.entries.end()) return false;
  const auto bit_values = tiff::UnsignedValues(file, bits->second, 3);
  if (!bit_values || *bit_values != std::vector<uint32_t>{8, 8, 8}) return false;
  const auto subsampling = ifd.entries.find(kYCbCrSubSampling);
  // The TIFF default for this tag is 2, 2, the one subsampling accepted, so a directory without it
  // passes.
  if (subsampling == ifd.entries.end()) return true;
  const auto factors = tiff::UnsignedValues(file, subsampling->second, 2);
  return factors && *factors == std::vector<uint32_t>{2, 2};
}

bool ReadStrips(FILE* file, const tiff::Directory& ifd, Layout& layout) {
  // A single-strip file may state a huge number of rows per strip. Lowering it to the height keeps
  // the rounding sum below from wrapping around.
  const uint32_t r = std::min(layout.rows_per_strip, layout.height);
  // Strips must start on a block row, so only the last may hold an odd count.
  if (r < layout.height && r % 2 == 1) return false;
  layout.rows_per_strip = r;
  // Rounded up: 100 rows in strips of 16 give 115 / 16 = 7 strips, the last one holding 4 rows.
  const uint32_t strips = (layout.height + r - 1) / r;
  const auto offsets = ifd.entries.find(kStripOffsets);
  const auto counts = ifd.entries.find(kStripByteCounts);
  if (offsets == ifd.entries.end() || counts == ifd.entries.end()) return false;
  auto offset_values = tiff::UnsignedValues(file, offsets->second, strips);
  auto count_values = tiff::UnsignedValues(file, counts->second, strips);
  if (!offset_values || !count_values) return false;
  layout.strip_offsets = std::move(*offset_values);
  layout.strip_byte_counts = std::move(*count_values);
  return true;
}

// Replaces the defaults only once all N values are read. A missing tag is a success, a tag that is
// present but unreadable is a failure.
template <size_t N>
bool ReadRationals(FILE* file, const tiff::Directory& ifd, uint16_t tag,
                   std::array<double, N>& values) {
  const auto found = ifd.entries.find(tag);
  if (found == ifd.entries.end()) return true;  // the defaults stay
  const auto read = tiff::RationalValues(file, found->second, N);
  if (!read) return false;
  std::copy(read->begin(), read->end(), values.begin());
  return true;
}

std::optional<YCbCrConversion> ReadConversion(FILE* file, const tiff::Directory& ifd) {
  std::array<double, 6> rbw = kDefaultReferenceBlackWhite;
  std::array<double, 3> coefficients = kDefaultCoefficients;
  if (!ReadRationals(file, ifd, kReferenceBlackWhite, rbw) ||
      !ReadRationals(file, ifd, kYCbCrCoefficients, coefficients)) {
    return std::nullopt;
  }
  // Each difference becomes a divisor in MakeYCbCrConversion, and the green coefficient one in
  // ConvertYCbCrStrip. The comparisons are worded so that a NaN is refused as well.
  const bool ranges_ok = rbw[0] < rbw[1] && rbw[2] < rbw[3] && rbw[4] < rbw[5];
  const double sum = coefficients[0] + coefficients[1] + coefficients[2];
  if (!ranges_ok || !(coefficients[1] > 0) || !(std::fabs(sum - 1) <= 0.01)) return std::nullopt;
  return MakeYCbCrConversion(rbw, coefficients);
}

// One 6-byte unit per 2 x 2 block, edge blocks counted whole.
uint64_t DecodedStripSize(uint32_t width, uint32_t rows) {
  // For a width of 5 and 3 rows this is 2 * 3 blocks, so 36 bytes. Widening to 64 bits comes
  // before the multiplications.
  return uint64_t{(rows + 1) / 2} * ((width + 1) / 2) * 6;
}

ResultCode DecodeStrips(FILE* file, const Layout& layout, const YCbCrConversion& conversion,
                        uint8_t* bgr) {
  for (size_t i = 0; i < layout.strip_offsets.size(); ++i) {
    const uint32_t first_row = static_cast<uint32_t>(i) * layout.rows_per_strip;
    const uint32_t end_row = std::min(first_row + layout.rows_per_strip, layout.height);
    const uint64_t decoded_size = DecodedStripSize(layout.width, end_row - first_row);
    const uint32_t stored_size = layout.strip_byte_counts[i];
    // Bounds the allocation before the file's own count is believed. PackBits at its least
    // efficient spends two bytes on each decoded byte (runs of one), and the 1024 leave room for
    // skipped control bytes.
    if (stored_size > 2 * decoded_size + 1024) return NV_JOB_IMAGE_REFUSED;
    std::vector<uint8_t> stored(stored_size);
    std::vector<uint8_t> units(decoded_size);
    // UnpackBits must fill the units exactly, since ConvertYCbCrStrip takes 6 bytes per block
    // without checking that they are there.
    if (!SeekTo(file, layout.strip_offsets[i]) || !ReadExactly(file, stored) ||
        !UnpackBits(stored, units)) {
      return NV_JOB_IMAGE_REFUSED;
    }
    ConvertYCbCrStrip(units, conversion, layout.width, first_row, end_row, bgr);
  }
  return NV_OK;
}

ResultCode AddDirectoryPage(ImageJob& job, FILE* file, const tiff::Directory& ifd) {
  Layout layout;
  if (!HasRequiredForm(file, ifd, layout)) return NV_JOB_IMAGE_REFUSED;
  // Comes before the strip lists and the pixel buffer, so that neither is sized from an excessive
  // image, and has its own result code.
  if (FrameTooLarge(layout.width, layout.height)) return NV_JOB_LIMIT_REACHED;
  if (!ReadStrips(file, ifd, layout)) return NV_JOB_IMAGE_REFUSED;
  const auto conversion = ReadConversion(file, ifd);
  if (!conversion) return NV_JOB_IMAGE_REFUSED;
  const size_t stride = size_t{layout.width} * 3;
  // Left uninitialised because the strips together cover every row, and each strip writes all
  // pixels of its rows.
  const auto bgr = std::make_unique_for_overwrite<uint8_t[]>(stride * layout.height);
  if (const ResultCode decoded = DecodeStrips(file, layout, *conversion, bgr.get());
      decoded != NV_OK) {
    return decoded;
  }
  // The buffer is declared before the bitmap and so outlives it.
  const auto bitmap = imaging::BitmapFromMemory(bgr.get(), layout.width, layout.height, stride);
  return AddDecodedFramePage(job, *bitmap);
}

}  // namespace

// Both positions stay within their spans, and counts are compared with the room left, so no sum
// can overflow. The bytes 2, 10, 20, 30, 254, 7 decode to 10, 20, 30, 7, 7, 7: a literal of 3,
// then 257 - 254 = 3 repeats. Once the output is full, only control bytes of 128 may still follow.
bool UnpackBits(std::span<const uint8_t> in, std::span<uint8_t> out) {
  size_t from = 0, to = 0;
  while (from < in.size()) {
    const uint8_t control = in[from++];
    if (control == 128) continue;
    if (control < 128) {
      const size_t count = size_t{control} + 1;
      if (count > in.size() - from || count > out.size() - to) return false;
      std::copy_n(in.begin() + from, count, out.begin() + to);
      from += count;
      to += count;
    } else {
      const size_t count = 257 - size_t{control};
      if (from >= in.size() || count > out.size() - to) return false;
      std::fill_n(out.begin() + to, count, in[from++]);
      to += count;
    }
  }
  return to == out.size();
}

YCbCrConversion MakeYCbCrConversion(const std::array<double, 6>& rbw,
                                    const std::array<double, 3>& coefficients) {
  YCbCrConversion conversion;
  for (int v = 0; v < 256; ++v) {
    // Maps black to 0 and white to 255. For the range 16 to 235 a sample of 0 gives about -18.6;
    // such values stay unclamped here, as the chroma terms are still to be added.
    conversion.y[v] = (v - rbw[0]) * 255 / (rbw[1] - rbw[0]);
    // Chroma is scaled to 127 on either side of its zero point: for 128 to 240, a sample of 240
    // gives 127 and one of 16 gives -127.
    conversion.cb[v] = (v - rbw[2]) * 127 / (rbw[3] - rbw[2]);
    conversion.cr[v] = (v - rbw[4]) * 127 / (rbw[5] - rbw[4]);
  }
  conversion.red = coefficients[0];
  conversion.green = coefficients[1];
  conversion.blue = coefficients[2];
  return conversion;
}

void ConvertYCbCrStrip(std::span<const uint8_t> units, const YCbCrConversion& conversion,
                       uint32_t width, uint32_t first_row, uint32_t end_row, uint8_t* bgr) {
  const uint32_t blocks_across = (width + 1) / 2;
  size_t unit = 0;
  for (uint32_t block_row = first_row; block_row < end_row; block_row += 2) {
    for (uint32_t block = 0; block < blocks_across; ++block, unit += 6) {
      const auto samples = units.subspan(unit, 6);
      // The chroma terms are shared by the block's four pixels. Green follows from luma being the
      // weighted sum of the three colours. With the default tables and coefficients, Y 100, Cb 128
      // and Cr 228 give r_term 140.2, b_term 0 and g_term about -71.4, hence red 240, green 29 and
      // blue 100.
      const double b_term = 2 * conversion.cb[samples[4]] * (1 - conversion.blue);
      const double r_term = 2 * conversion.cr[samples[5]] * (1 - conversion.red);
      const double g_term =
          -(conversion.blue * b_term + conversion.red * r_term) / conversion.green;
      for (uint32_t dy = 0; dy < 2; ++dy) {
        for (uint32_t dx = 0; dx < 2; ++dx) {
          const uint32_t row = block_row + dy, column = 2 * block + dx;
          // Only the pixel is skipped; the unit still counts whole. At a width of 5 the third
          // block has a column 5 that is not drawn.
          if (row >= end_row || column >= width) continue;
          const double luma = conversion.y[samples[2 * dy + dx]];
          uint8_t* pixel = bgr + (size_t{row} * width + column) * 3;
          pixel[0] = ClampToByte(luma + b_term + 0.5);
          pixel[1] = ClampToByte(luma + g_term + 0.5);
          pixel[2] = ClampToByte(luma + r_term + 0.5);
        }
      }
    }
  }
}

ResultCode AddYCbCrTiffFrames(ImageJob& job, FILE* file) {
  uint8_t header[8];
  if (!SeekTo(file, 0) || !ReadExactly(file, header) ||
      !std::equal(std::begin(kSignature), std::end(kSignature), header)) {
    return NV_JOB_IMAGE_REFUSED;
  }
  uint32_t next = tiff::LittleEndian32(header, 4);
  // A file without a directory is refused, so NV_OK means at least one page was added.
  if (next == 0) return NV_JOB_IMAGE_REFUSED;
  std::set<uint32_t> visited;
  while (next != 0) {
    // Each offset is accepted once, which also guarantees that the walk ends.
    if (!visited.insert(next).second) return NV_JOB_IMAGE_REFUSED;  // a loop in the chain
    // Checked before each directory is read, against all pages the job holds so far.
    if (job.pages.size() >= JobPageLimit()) return NV_JOB_LIMIT_REACHED;
    const auto ifd = tiff::ReadDirectory(file, next);
    if (!ifd) return NV_JOB_IMAGE_REFUSED;
    if (const ResultCode added = AddDirectoryPage(job, file, *ifd); added != NV_OK) {
      return added;
    }
    next = ifd->next_offset;
  }
  return NV_OK;
}

}  // namespace nv
