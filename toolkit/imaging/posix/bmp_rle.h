// Run-length coded BMP pixels (BI_RLE8, BI_RLE4). The stream is a list of
// two-byte codes: a count n > 0 and a byte repeat that byte's index (RLE8)
// or its two nibbles in turn (RLE4) n times; a 0 byte escapes: 0 0 ends the
// line, 0 1 ends the bitmap, 0 2 dx dy moves right dx and up dy rows, and
// 0 n (n >= 3) is followed by n literal indices padded to a 16-bit word.
// Pixels a move or the end jumps over are black, as the platform decoder
// leaves them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "imaging/posix/bmp_format.h"

namespace nv::imaging::bmp {

// Where the stream enters a row (rows in file order, bottom row first):
// the byte offset of the code after the one that led there, and the column.
struct RleRowStart {
  bool entered = false;
  uint32_t offset = 0;
  uint32_t x = 0;
};

// Walks the whole stream once and notes where each row starts. Empty when
// the stream ends before the bitmap does, a run or move goes past its row
// (as stored uncompressed: padded to 4 bytes) or past the image, or an
// index has no palette entry.
std::optional<std::vector<RleRowStart>> IndexRleRows(std::span<const uint8_t> stream,
                                                     const Layout& layout);

// One row's pixels as layout.width B, G, R, A pixels, from a start that
// IndexRleRows gave; false if the stream does not hold what it promised.
bool DecodeRleRow(std::span<const uint8_t> stream, const RleRowStart& start, const Layout& layout,
                  uint8_t* bgra);

// The most stream bytes worth reading: every code that moves the cursor
// costs at most 4 bytes per pixel or row it moves over, so a longer stream
// only adds moves that go nowhere.
uint64_t RleStreamLimit(const Layout& layout);

}  // namespace nv::imaging::bmp
