// Where the blocks of a raw DEFLATE stream (RFC 1951) lie, to the bit: what
// is needed to carry on a stream that a whole-buffer compressor closed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace nv::imaging {

// Bit positions count from the least significant bit of the first byte,
// as DEFLATE packs its bits.
struct DeflateEnd {
  uint64_t final_block_bit = 0;  // the BFINAL bit of the last block
  uint64_t end_bit = 0;          // just past the last block's end code
};

// Walks every block of `stream` (every code is decoded, no data are
// produced). Empty when the bytes are not a complete DEFLATE stream ending
// within its last byte. Pure.
std::optional<DeflateEnd> FindDeflateEnd(std::span<const uint8_t> stream);

}  // namespace nv::imaging
