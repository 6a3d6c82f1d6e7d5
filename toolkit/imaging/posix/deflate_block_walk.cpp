#include "imaging/posix/deflate_block_walk.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace nv::imaging {
namespace {

constexpr int kMaxCodeBits = 15;
// Codes up to this length are decoded with one table look-up; longer ones
// (rare) code by code.
constexpr int kTableBits = 10;
constexpr int kLiteralLengthSymbols = 288, kDistanceSymbols = 32, kCodeLengthSymbols = 19;
constexpr int kEndOfBlock = 256;

// Reads bits least significant first; past the end it yields zero bits,
// and `overrun` tells whether any was consumed, so callers check it only
// now and then.
class BitReader {
 public:
  explicit BitReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  uint32_t Peek(int count) {
    Fill(count);
    return static_cast<uint32_t>(buffer_ & ((uint64_t{1} << count) - 1));
  }
  void Skip(int count) {
    Fill(count);
    buffer_ >>= count;
    held_ -= count;
  }
  uint32_t Take(int count) {
    const uint32_t value = Peek(count);
    Skip(count);
    return value;
  }
  void AlignToByte() { Skip(held_ % 8); }
  // Whole bytes, once aligned.
  void SkipBytes(uint64_t count) {
    next_ = static_cast<size_t>(Position() / 8 + count);
    buffer_ = 0;
    held_ = 0;
  }
  uint64_t Position() const { return next_ * 8 - held_; }
  bool overrun() const { return Position() > uint64_t{bytes_.size()} * 8; }
  size_t size() const { return bytes_.size(); }

 private:
  void Fill(int count) {
    if (held_ >= count) return;
    if (bytes_.size() - std::min(next_, bytes_.size()) >= sizeof(uint64_t)) {
      // Eight bytes at once: the bits above `held_` that this leaves are
      // the next byte's own, so adding that byte again changes nothing.
      uint64_t word;
      std::memcpy(&word, bytes_.data() + next_, sizeof word);
      buffer_ |= word << held_;
      next_ += static_cast<size_t>((63 - held_) >> 3);
      held_ |= 56;
      return;
    }
    while (held_ < count) {
      const uint64_t byte = next_ < bytes_.size() ? bytes_[next_] : 0;
      ++next_;
      buffer_ |= byte << held_;
      held_ += 8;
    }
  }

  std::span<const uint8_t> bytes_;
  size_t next_ = 0;
  uint64_t buffer_ = 0;
  int held_ = 0;
};

// A canonical Huffman code: a table for the short codes, and per-length
// counts with the symbols in code order for the long ones.
class Code {
 public:
  // False for lengths that over-subscribe the code (an incomplete code is
  // allowed, as a code with one symbol must be).
  bool Build(const uint8_t* lengths, int symbols) {
    std::array<uint16_t, kMaxCodeBits + 1> offsets{};
    counts_.fill(0);
    for (int s = 0; s < symbols; ++s) ++counts_[lengths[s]];
    counts_[0] = 0;
    int left = 1;
    for (int bits = 1; bits <= kMaxCodeBits; ++bits) {
      left = 2 * left - counts_[bits];
      if (left < 0) return false;
    }
    for (int bits = 1; bits < kMaxCodeBits; ++bits) offsets[bits + 1] = offsets[bits] + counts_[bits];
    for (int s = 0; s < symbols; ++s) {
      if (lengths[s] != 0) ordered_[offsets[lengths[s]]++] = static_cast<uint16_t>(s);
    }
    table_.fill(0);
    // Walk the codes in canonical order, entering each short one reversed
    // (DEFLATE sends a code's most significant bit first).
    uint32_t code = 0;
    int index = 0;
    for (int bits = 1; bits <= kMaxCodeBits; ++bits, code <<= 1) {
      for (int n = 0; n < counts_[bits]; ++n, ++code, ++index) {
        if (bits > kTableBits) continue;
        uint32_t reversed = 0;
        for (int b = 0; b < bits; ++b) reversed |= ((code >> b) & 1u) << (bits - 1 - b);
        for (uint32_t at = reversed; at < (1u << kTableBits); at += 1u << bits) {
          table_[at] = static_cast<uint16_t>(ordered_[index] << 4 | bits);
        }
      }
    }
    return true;
  }

  // The next symbol, or -1 for bits that are no code.
  int Decode(BitReader& in) const {
    const uint16_t entry = table_[in.Peek(kTableBits)];
    if (entry != 0) {
      in.Skip(entry & 0xF);
      return entry >> 4;
    }
    int code = 0, first = 0, index = 0;
    for (int bits = 1; bits <= kMaxCodeBits; ++bits) {
      code |= static_cast<int>(in.Take(1));
      const int count = counts_[bits];
      if (code - first < count) return ordered_[index + code - first];
      index += count;
      first = (first + count) << 1;
      code <<= 1;
    }
    return -1;
  }

 private:
  std::array<uint16_t, 1u << kTableBits> table_{};
  std::array<uint16_t, kMaxCodeBits + 1> counts_{};
  std::array<uint16_t, kLiteralLengthSymbols> ordered_{};
};

int LengthExtraBits(int symbol) { return symbol < 265 || symbol == 285 ? 0 : (symbol - 261) / 4; }
int DistanceExtraBits(int symbol) { return symbol < 4 ? 0 : (symbol - 2) / 2; }

// The symbols of one compressed block up to its end code.
bool SkipCodes(BitReader& in, const Code& literal_length, const Code& distance) {
  while (!in.overrun()) {
    const int symbol = literal_length.Decode(in);
    if (symbol < 0 || symbol > 285) return false;
    if (symbol == kEndOfBlock) return true;
    if (symbol < kEndOfBlock) continue;
    in.Skip(LengthExtraBits(symbol));
    const int d = distance.Decode(in);
    if (d < 0 || d > 29) return false;
    in.Skip(DistanceExtraBits(d));
  }
  return false;
}

bool FixedCodes(Code& literal_length, Code& distance) {
  std::array<uint8_t, kLiteralLengthSymbols> lengths{};
  std::fill(lengths.begin(), lengths.begin() + 144, 8);
  std::fill(lengths.begin() + 144, lengths.begin() + 256, 9);
  std::fill(lengths.begin() + 256, lengths.begin() + 280, 7);
  std::fill(lengths.begin() + 280, lengths.end(), 8);
  std::array<uint8_t, kDistanceSymbols> distance_lengths;
  distance_lengths.fill(5);
  return literal_length.Build(lengths.data(), kLiteralLengthSymbols) &&
         distance.Build(distance_lengths.data(), kDistanceSymbols);
}

// The code lengths of a dynamic block's header, run-length coded.
bool DynamicCodes(BitReader& in, Code& literal_length, Code& distance) {
  static constexpr uint8_t kOrder[kCodeLengthSymbols] = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                         11, 4,  12, 3, 13, 2, 14, 1, 15};
  const int literal_count = static_cast<int>(in.Take(5)) + 257;
  const int distance_count = static_cast<int>(in.Take(5)) + 1;
  const int code_length_count = static_cast<int>(in.Take(4)) + 4;
  // Counts up to 288 and 32 are let through, as decoders do; codes for
  // their extra symbols are refused only where they appear.
  std::array<uint8_t, kCodeLengthSymbols> code_length_lengths{};
  for (int i = 0; i < code_length_count; ++i) code_length_lengths[kOrder[i]] = static_cast<uint8_t>(in.Take(3));
  Code code_lengths;
  if (!code_lengths.Build(code_length_lengths.data(), kCodeLengthSymbols)) return false;
  std::array<uint8_t, kLiteralLengthSymbols + kDistanceSymbols> lengths{};
  for (int i = 0; i < literal_count + distance_count && !in.overrun();) {
    const int symbol = code_lengths.Decode(in);
    int repeat = 1;
    uint8_t value = static_cast<uint8_t>(symbol);
    if (symbol < 0) return false;
    if (symbol == 16) {
      if (i == 0) return false;
      value = lengths[i - 1];
      repeat = 3 + static_cast<int>(in.Take(2));
    } else if (symbol == 17) {
      value = 0;
      repeat = 3 + static_cast<int>(in.Take(3));
    } else if (symbol == 18) {
      value = 0;
      repeat = 11 + static_cast<int>(in.Take(7));
    }
    if (i + repeat > literal_count + distance_count) return false;
    std::fill_n(lengths.begin() + i, repeat, value);
    i += repeat;
  }
  return !in.overrun() && lengths[kEndOfBlock] != 0 && literal_length.Build(lengths.data(), literal_count) &&
         distance.Build(lengths.data() + literal_count, distance_count);
}

// One block after its BFINAL bit.
bool SkipBlock(BitReader& in, Code& literal_length, Code& distance) {
  switch (in.Take(2)) {
    case 0: {
      in.AlignToByte();
      const uint32_t length = in.Take(16), complement = in.Take(16);
      if ((length ^ 0xFFFF) != complement) return false;
      in.SkipBytes(length);
      return !in.overrun();
    }
    case 1: return FixedCodes(literal_length, distance) && SkipCodes(in, literal_length, distance);
    case 2: return DynamicCodes(in, literal_length, distance) && SkipCodes(in, literal_length, distance);
    default: return false;
  }
}

}  // namespace

std::optional<DeflateEnd> FindDeflateEnd(std::span<const uint8_t> stream) {
  BitReader in(stream);
  Code literal_length, distance;
  while (true) {
    const uint64_t block_bit = in.Position();
    const bool final_block = in.Take(1) != 0;
    if (!SkipBlock(in, literal_length, distance) || in.overrun()) return std::nullopt;
    if (final_block) {
      const uint64_t end = in.Position();
      if ((end + 7) / 8 != stream.size()) return std::nullopt;
      return DeflateEnd{block_bit, end};
    }
  }
}

}  // namespace nv::imaging
