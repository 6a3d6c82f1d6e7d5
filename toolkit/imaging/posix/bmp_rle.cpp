#include "imaging/posix/bmp_rle.h"

#include <cstring>

namespace nv::imaging::bmp {
namespace {

enum class RleCode { kRun, kLiteral, kEndOfLine, kEndOfBitmap, kMove };

struct RleOp {
  RleCode code = RleCode::kEndOfLine;
  uint32_t count = 0;                  // pixels of a run or literal
  std::span<const uint8_t> indices{};  // a run's one byte, or the literal bytes
  uint32_t dx = 0, dy = 0;             // a move
};

constexpr uint8_t kEscape = 0, kEndOfLine = 0, kEndOfBitmap = 1, kMove = 2;

// The code at `offset`, which moves past it; empty when the stream ends
// inside it (a literal's pad byte included).
std::optional<RleOp> ReadOp(std::span<const uint8_t> stream, size_t& offset, bool four_bit) {
  if (stream.size() - offset < 2) return std::nullopt;
  const uint8_t first = stream[offset], second = stream[offset + 1];
  offset += 2;
  if (first != kEscape) {
    return RleOp{.code = RleCode::kRun, .count = first, .indices = stream.subspan(offset - 1, 1)};
  }
  if (second == kEndOfLine) return RleOp{.code = RleCode::kEndOfLine};
  if (second == kEndOfBitmap) return RleOp{.code = RleCode::kEndOfBitmap};
  if (second == kMove) {
    if (stream.size() - offset < 2) return std::nullopt;
    const RleOp move{.code = RleCode::kMove, .dx = stream[offset], .dy = stream[offset + 1]};
    offset += 2;
    return move;
  }
  const size_t bytes = four_bit ? (second + 1u) / 2 : second;
  const size_t padded = (bytes + 1) & ~size_t{1};
  if (stream.size() - offset < padded) return std::nullopt;
  const RleOp literal{
      .code = RleCode::kLiteral, .count = second, .indices = stream.subspan(offset, bytes)};
  offset += padded;
  return literal;
}

uint32_t IndexAt(const RleOp& op, uint32_t i, bool four_bit) {
  const uint8_t byte = op.code == RleCode::kRun ? op.indices[0] : op.indices[four_bit ? i / 2 : i];
  if (!four_bit) return byte;
  // RLE4 pixels take the high nibble first; a run alternates the two.
  return i % 2 == 0 ? byte >> 4 : byte & 0x0F;
}

// Where a row ends for runs and moves: at the end of the row as stored
// uncompressed, padded to 4 bytes. ImageMagick codes that padding as
// pixels (35 pixels a row become 36), so runs into it are taken and
// clipped; only runs past it are refused.
uint32_t RowEnd(const Layout& layout) {
  return static_cast<uint32_t>(StoredRowBytes(layout) * 8 / layout.bits_per_pixel);
}

// Paints a run or literal at column x (into bgra when given, else only
// checks it); false when it passes the row's end or names no palette entry.
bool PaintPixels(const RleOp& op, const Layout& layout, uint32_t x, uint8_t* bgra) {
  if (op.count > RowEnd(layout) - x) return false;
  const bool four_bit = layout.coding == PixelCoding::kRle4;
  for (uint32_t i = 0; i < op.count; ++i) {
    const uint32_t index = IndexAt(op, i, four_bit);
    if (index >= layout.palette.size()) return false;
    if (bgra != nullptr && x + i < layout.width) {
      std::memcpy(bgra + 4 * (size_t{x} + i), layout.palette[index].data(), 4);
    }
  }
  return true;
}

// Past the last row only line ends may come before the end of the bitmap
// or of the data: pixels or moves there would lie outside the image.
bool EndsAfterLastRow(std::span<const uint8_t> stream, size_t offset, bool four_bit) {
  while (true) {
    const auto op = ReadOp(stream, offset, four_bit);
    if (!op || op->code == RleCode::kEndOfBitmap) return true;
    if (op->code != RleCode::kEndOfLine) return false;
  }
}

}  // namespace

std::optional<std::vector<RleRowStart>> IndexRleRows(std::span<const uint8_t> stream,
                                                     const Layout& layout) {
  if (stream.size() > UINT32_MAX || layout.height == 0) return std::nullopt;
  const bool four_bit = layout.coding == PixelCoding::kRle4;
  std::vector<RleRowStart> rows(layout.height);
  rows[0] = {true, 0, 0};
  size_t offset = 0;
  uint32_t x = 0, y = 0;
  while (y < layout.height) {
    const auto op = ReadOp(stream, offset, four_bit);
    if (!op) return std::nullopt;
    switch (op->code) {
      case RleCode::kRun:
      case RleCode::kLiteral:
        if (!PaintPixels(*op, layout, x, nullptr)) return std::nullopt;
        x += op->count;
        break;
      case RleCode::kEndOfLine:
        x = 0;
        if (++y < layout.height) rows[y] = {true, static_cast<uint32_t>(offset), 0};
        break;
      case RleCode::kMove:
        if (op->dx > RowEnd(layout) - x || op->dy > layout.height - y) return std::nullopt;
        x += op->dx;
        y += op->dy;
        if (op->dy > 0 && y < layout.height) rows[y] = {true, static_cast<uint32_t>(offset), x};
        break;
      case RleCode::kEndOfBitmap:
        return rows;
    }
  }
  return EndsAfterLastRow(stream, offset, four_bit) ? std::optional(std::move(rows)) : std::nullopt;
}

bool DecodeRleRow(std::span<const uint8_t> stream, const RleRowStart& start, const Layout& layout,
                  uint8_t* bgra) {
  static constexpr uint8_t kBlack[4] = {0, 0, 0, 255};
  for (size_t x = 0; x < layout.width; ++x) std::memcpy(bgra + 4 * x, kBlack, 4);
  if (!start.entered) return true;
  if (start.offset > stream.size()) return false;
  const bool four_bit = layout.coding == PixelCoding::kRle4;
  size_t offset = start.offset;
  uint32_t x = start.x;
  while (true) {
    const auto op = ReadOp(stream, offset, four_bit);
    if (!op) return false;
    switch (op->code) {
      case RleCode::kRun:
      case RleCode::kLiteral:
        if (!PaintPixels(*op, layout, x, bgra)) return false;
        x += op->count;
        break;
      case RleCode::kMove:
        if (op->dy > 0) return true;
        if (op->dx > RowEnd(layout) - x) return false;
        x += op->dx;
        break;
      case RleCode::kEndOfLine:
      case RleCode::kEndOfBitmap:
        return true;
    }
  }
}

uint64_t RleStreamLimit(const Layout& layout) {
  return 4 * (uint64_t{RowEnd(layout)} + 1) * layout.height + 2;
}

}  // namespace nv::imaging::bmp
