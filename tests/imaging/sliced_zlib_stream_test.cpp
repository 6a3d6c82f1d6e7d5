// Slices compressed one by one must decode as one zlib stream, whatever bit
// of its last byte each slice's blocks end on; the block walk finds that
// bit in every kind of block and refuses what is not a whole stream.
#include <gtest/gtest.h>
#include <libdeflate.h>
#include <zlib.h>

#include <random>
#include <set>
#include <vector>

#include "imaging/posix/deflate_block_walk.h"
#include "imaging/posix/sliced_zlib_stream.h"

namespace {

using nv::imaging::FindDeflateEnd;

// Runs of noise, repeats and ramps of varying lengths, so that slices end
// their blocks at every bit position and with every block kind.
std::vector<uint8_t> MixedBytes(size_t count, uint32_t seed) {
  std::vector<uint8_t> bytes(count);
  std::minstd_rand random(seed);
  for (size_t at = 0; at < count;) {
    const size_t run = std::min<size_t>(count - at, 1 + random() % 3000);
    const uint32_t kind = random() % 4;
    for (size_t i = 0; i < run; ++i, ++at) {
      bytes[at] = static_cast<uint8_t>(kind == 0 ? random() : kind == 1 ? at % 7 : kind == 2 ? at / 13 : 0);
    }
  }
  return bytes;
}

std::vector<uint8_t> Inflated(const std::vector<uint8_t>& zlib_stream, size_t expected) {
  std::vector<uint8_t> out(expected + 1);
  z_stream z{};
  EXPECT_EQ(inflateInit(&z), Z_OK);
  z.next_in = const_cast<uint8_t*>(zlib_stream.data());
  z.avail_in = static_cast<uInt>(zlib_stream.size());
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(inflate(&z, Z_FINISH), Z_STREAM_END);
  EXPECT_EQ(z.avail_in, 0u) << "bytes after the stream's end";
  out.resize(z.total_out);
  inflateEnd(&z);
  return out;
}

std::vector<uint8_t> Sliced(const std::vector<uint8_t>& data, int level, size_t slice_bytes, size_t piece) {
  std::vector<uint8_t> stream;
  nv::imaging::SlicedZlibStream zlib(level, slice_bytes, [&](std::span<const uint8_t> bytes) {
    stream.insert(stream.end(), bytes.begin(), bytes.end());
  });
  for (size_t at = 0; at < data.size(); at += piece) {
    EXPECT_TRUE(zlib.Add(std::span(data).subspan(at, std::min(piece, data.size() - at))));
  }
  EXPECT_TRUE(zlib.Finish());
  return stream;
}

TEST(SlicedZlibStream, SlicesDecodeAsOneStream) {
  const struct {
    const char* name;
    size_t length, slice_bytes, piece;
    int level;
  } rows[] = {
      {"many small slices", 400000, 1000, 333, 1},  {"pieces larger than a slice", 200000, 777, 5000, 1},
      {"a higher level", 300000, 4096, 4096, 6},    {"one slice", 5000, 65536, 100, 1},
      {"exactly two slices", 2048, 1024, 1024, 1},  {"one byte", 1, 1024, 1, 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const auto data = MixedBytes(row.length, static_cast<uint32_t>(row.length));
    EXPECT_EQ(Inflated(Sliced(data, row.level, row.slice_bytes, row.piece), data.size()), data);
  }
}

// The rows above meet every case of the end: libdeflate's blocks end on
// each of the eight bits of a byte.
TEST(SlicedZlibStream, SlicesOfTheTestEndOnEveryBit) {
  const auto data = MixedBytes(400000, 400000);
  libdeflate_compressor* compressor = libdeflate_alloc_compressor(1);
  std::vector<uint8_t> out(libdeflate_deflate_compress_bound(compressor, 1000));
  std::set<uint64_t> end_bits;
  for (size_t at = 0; at < data.size(); at += 1000) {
    const size_t length = libdeflate_deflate_compress(compressor, data.data() + at, 1000, out.data(), out.size());
    const auto end = FindDeflateEnd(std::span(out.data(), length));
    ASSERT_TRUE(end.has_value());
    end_bits.insert(end->end_bit % 8);
  }
  libdeflate_free_compressor(compressor);
  EXPECT_EQ(end_bits.size(), 8u);
}

// A raw DEFLATE stream from zlib with the given strategy, flushed to a new
// block every `block` bytes.
std::vector<uint8_t> RawDeflate(const std::vector<uint8_t>& data, int level, int strategy, size_t block) {
  z_stream z{};
  EXPECT_EQ(deflateInit2(&z, level, Z_DEFLATED, -15, 8, strategy), Z_OK);
  std::vector<uint8_t> out(deflateBound(&z, data.size()) + 64 * (data.size() / block + 1));
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  for (size_t at = 0; at < data.size(); at += block) {
    z.next_in = const_cast<uint8_t*>(data.data() + at);
    z.avail_in = static_cast<uInt>(std::min(block, data.size() - at));
    EXPECT_EQ(deflate(&z, at + block >= data.size() ? Z_FINISH : Z_PARTIAL_FLUSH), at + block >= data.size() ? Z_STREAM_END : Z_OK);
  }
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

// zlib's inflate with Z_BLOCK stops after each block's end code and tells
// the bits it left unused in its last byte: the reference for the end.
// It reports no bits after a final block, so that block is made non-final
// first (which checks where its BFINAL bit was found too).
uint64_t EndBitByZlib(std::vector<uint8_t> raw, uint64_t final_block_bit) {
  raw[final_block_bit / 8] &= static_cast<uint8_t>(~(1u << (final_block_bit % 8)));
  z_stream z{};
  EXPECT_EQ(inflateInit2(&z, -15), Z_OK);
  std::vector<uint8_t> out(1 << 20);
  z.next_in = raw.data();
  z.avail_in = static_cast<uInt>(raw.size());
  uint64_t end = 0;
  while (end + 8 <= uint64_t{raw.size()} * 8) {
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    if (inflate(&z, Z_BLOCK) != Z_OK) break;
    if (z.data_type & 128) end = uint64_t{z.total_in} * 8 - (z.data_type & 7);
  }
  inflateEnd(&z);
  return end;
}

TEST(DeflateBlockWalk, FindsTheEndOfEveryBlockKind) {
  const auto data = MixedBytes(100000, 7);
  const struct {
    const char* name;
    int level, strategy;
    size_t block;
  } rows[] = {
      {"stored", 0, Z_DEFAULT_STRATEGY, 30000},      {"fixed codes", 6, Z_FIXED, 100000},
      {"dynamic codes", 6, Z_DEFAULT_STRATEGY, 100000}, {"Huffman only", 1, Z_HUFFMAN_ONLY, 100000},
      {"many blocks of every kind", 9, Z_DEFAULT_STRATEGY, 997},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const auto raw = RawDeflate(data, row.level, row.strategy, row.block);
    const auto end = FindDeflateEnd(raw);
    ASSERT_TRUE(end.has_value());
    EXPECT_NE(raw[end->final_block_bit / 8] & (1u << (end->final_block_bit % 8)), 0u);
    EXPECT_EQ(end->end_bit, EndBitByZlib(raw, end->final_block_bit));
  }
}

TEST(DeflateBlockWalk, RefusesWhatIsNoWholeStream) {
  const auto raw = RawDeflate(MixedBytes(20000, 3), 6, Z_DEFAULT_STRATEGY, 20000);
  std::vector<uint8_t> truncated(raw.begin(), raw.end() - 1), extended = raw, reserved_type = {0x07, 0, 0};
  extended.push_back(0);
  std::vector<uint8_t> bad_stored_length = {0x01, 0x05, 0x00, 0xFA, 0xF0, 1, 2, 3, 4, 5};
  std::vector<uint8_t> not_final = {0x00, 0x00, 0x00, 0xFF, 0xFF};
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
  } rows[] = {{"empty", {}},  {"cut short", truncated},           {"a byte after the end", extended},
              {"block type 3", reserved_type}, {"stored length without its complement", bad_stored_length},
              {"no final block", not_final}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_FALSE(FindDeflateEnd(row.bytes).has_value());
  }
}

}  // namespace
