#include "imaging/posix/sliced_zlib_stream.h"

#include <libdeflate.h>

#include <algorithm>

#include "imaging/posix/deflate_block_walk.h"

namespace nv::imaging {
namespace {

// CMF: DEFLATE with a 32 KiB window; FLG: the fastest-compression hint,
// with the check bits that make the pair a multiple of 31.
constexpr uint8_t kZlibHeader[2] = {0x78, 0x01};
// An empty stored block's length and its complement, after the three zero
// header bits and the padding to a byte boundary.
constexpr uint8_t kEmptyStoredLengths[4] = {0x00, 0x00, 0xFF, 0xFF};
constexpr size_t kStoredHeaderBits = 3;

// Makes the stream's last block non-final and ends the stream with an empty
// stored block, so the next stream's blocks may follow at the next byte.
// `stream` has room for five more bytes; answers its new length.
size_t EndNonFinal(uint8_t* stream, size_t length, const DeflateEnd& end) {
  stream[end.final_block_bit / 8] &= static_cast<uint8_t>(~(1u << (end.final_block_bit % 8)));
  const unsigned used_bits = static_cast<unsigned>(end.end_bit % 8);
  if (used_bits != 0) stream[length - 1] &= static_cast<uint8_t>((1u << used_bits) - 1);
  const size_t free_bits = used_bits == 0 ? 0 : 8 - used_bits;
  if (free_bits < kStoredHeaderBits) stream[length++] = 0;
  std::copy(std::begin(kEmptyStoredLengths), std::end(kEmptyStoredLengths), stream + length);
  return length + sizeof kEmptyStoredLengths;
}

}  // namespace

void SlicedZlibStream::CompressorFree::operator()(libdeflate_compressor* compressor) const {
  libdeflate_free_compressor(compressor);
}

SlicedZlibStream::SlicedZlibStream(int level, size_t slice_bytes, Sink sink)
    : compressor_(libdeflate_alloc_compressor(level)), slice_bytes_(slice_bytes), sink_(std::move(sink)) {
  if (compressor_ == nullptr) return;
  slice_.reserve(slice_bytes_);
  compressed_.resize(libdeflate_deflate_compress_bound(compressor_.get(), slice_bytes_) + 1 +
                     sizeof kEmptyStoredLengths);
}

SlicedZlibStream::~SlicedZlibStream() = default;

bool SlicedZlibStream::Add(std::span<const uint8_t> data) {
  if (compressor_ == nullptr) return false;
  while (!data.empty()) {
    if (slice_.size() == slice_bytes_ && !CompressSlice(false)) return false;
    const size_t part = std::min(data.size(), slice_bytes_ - slice_.size());
    slice_.insert(slice_.end(), data.begin(), data.begin() + part);
    data = data.subspan(part);
  }
  return true;
}

bool SlicedZlibStream::Finish() {
  if (compressor_ == nullptr || !CompressSlice(true)) return false;
  const uint8_t checksum[4] = {static_cast<uint8_t>(adler32_ >> 24), static_cast<uint8_t>(adler32_ >> 16),
                               static_cast<uint8_t>(adler32_ >> 8), static_cast<uint8_t>(adler32_)};
  sink_(checksum);
  return true;
}

bool SlicedZlibStream::CompressSlice(bool final_slice) {
  size_t length = libdeflate_deflate_compress(compressor_.get(), slice_.data(), slice_.size(),
                                              compressed_.data(), compressed_.size());
  if (length == 0) return false;
  if (!final_slice) {
    const auto end = FindDeflateEnd(std::span(compressed_.data(), length));
    if (!end) return false;
    length = EndNonFinal(compressed_.data(), length, *end);
  }
  adler32_ = libdeflate_adler32(adler32_, slice_.data(), slice_.size());
  if (!started_) sink_(kZlibHeader);
  started_ = true;
  sink_(std::span(compressed_.data(), length));
  slice_.clear();
  return true;
}

}  // namespace nv::imaging
