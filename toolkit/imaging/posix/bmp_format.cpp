/*
 * Turns the first bytes of a BMP file into a Layout, or into nothing when the headers are short,
 * unsupported or contradict each other. ParseLayout drives the work in file order: file header,
 * info header, pixel coding and size, then masks or palette, each step relying on what the earlier
 * ones checked. The little-endian readers do no bounds checks, so the length is tested before they
 * are called. Nothing is kept between calls.
 */
#include "imaging/posix/bmp_format.h"

#include <algorithm>
#include <bit>

namespace nv::imaging::bmp {
namespace {

// Compression values of the info header.
constexpr uint32_t kBiRgb = 0, kBiRle8 = 1, kBiRle4 = 2, kBiBitfields = 3;

constexpr size_t kFileHeaderBytes = 14;
constexpr uint32_t kCoreHeaderBytes = 12;
constexpr uint32_t kInfoHeaderBytes = 40;
// A 40-byte header with BI_BITFIELDS is followed by three masks (red,
// green, blue); the 52-byte header holds them, 56 bytes and more add alpha.
constexpr uint32_t kMasksAfterInfoHeader = 12;
constexpr uint32_t kHeaderWithColourMasks = 52, kHeaderWithAlphaMask = 56;

// The caller must ensure that at + 1 is inside the span. The result is unsigned 32-bit so that
// Le32 can shift the upper half by 16 without touching a sign bit.
uint32_t Le16(std::span<const uint8_t> bytes, size_t at) {
  return bytes[at] | uint32_t{bytes[at + 1]} << 8;
}
uint32_t Le32(std::span<const uint8_t> bytes, size_t at) {
  return Le16(bytes, at) | Le16(bytes, at + 2) << 16;
}
// The cast to int32_t restores the sign (FF FF FF FF becomes -1). Widening to 64 bits afterwards
// lets SetSize negate even the smallest 32-bit height without overflow.
int64_t SignedLe32(std::span<const uint8_t> bytes, size_t at) {
  return static_cast<int32_t>(Le32(bytes, at));
}

bool KnownHeaderSize(uint32_t size) {
  switch (size) {
    case kCoreHeaderBytes:
    case kInfoHeaderBytes:
    case kHeaderWithColourMasks:
    case kHeaderWithAlphaMask:
    case 108:  // BITMAPV4HEADER
    case 124:  // BITMAPV5HEADER
      return true;
    default:
      return false;
  }
}

// ParseInfoHeader has already checked for 12 bytes. Masks and colours_used stay 0, as this header
// has neither field.
InfoHeader ParseCoreHeader(std::span<const uint8_t> bytes) {
  InfoHeader info;
  info.size = kCoreHeaderBytes;
  info.width = Le16(bytes, 4);
  info.height = Le16(bytes, 6);  // unsigned: always bottom-up
  info.bits_per_pixel = Le16(bytes, 10);
  info.compression = kBiRgb;
  return info;
}

std::optional<PixelCoding> CodingOf(const InfoHeader& info) {
  const uint32_t bits = info.bits_per_pixel;
  const bool indexed_depth = bits == 1 || bits == 2 || bits == 4 || bits == 8;
  // The core header allows no 16 or 32 bits, which is the only difference from kBiRgb below.
  if (info.size == kCoreHeaderBytes) {
    if (indexed_depth) return PixelCoding::kIndexed;
    if (bits == 24) return PixelCoding::kBgr;
    return std::nullopt;
  }
  switch (info.compression) {
    case kBiRgb:
      if (indexed_depth) return PixelCoding::kIndexed;
      if (bits == 24) return PixelCoding::kBgr;
      // These depths share the bitfield path because MasksOf supplies fixed masks for them.
      if (bits == 16 || bits == 32) return PixelCoding::kBitfields;
      return std::nullopt;
    case kBiRle8:
      return bits == 8 ? std::optional(PixelCoding::kRle8) : std::nullopt;
    case kBiRle4:
      return bits == 4 ? std::optional(PixelCoding::kRle4) : std::nullopt;
    case kBiBitfields:
      return bits == 16 || bits == 32 ? std::optional(PixelCoding::kBitfields) : std::nullopt;
    default:
      return std::nullopt;
  }
}

// Without BI_BITFIELDS the masks are fixed: 5-5-5 for 16 bits, 8-8-8 for
// 32 bits, and no alpha (the fourth byte of a 32-bit pixel is unused).
std::optional<std::array<uint32_t, 4>> MasksOf(const InfoHeader& info,
                                               std::span<const uint8_t> after_header) {
  if (info.compression != kBiBitfields) {
    if (info.bits_per_pixel == 16) return std::array<uint32_t, 4>{0x7C00, 0x03E0, 0x001F, 0};
    return std::array<uint32_t, 4>{0xFF0000, 0x00FF00, 0x0000FF, 0};
  }
  // Longer headers carry the masks inside, so ParseInfoHeader has already read them.
  if (info.size != kInfoHeaderBytes) return info.masks;
  if (after_header.size() < kMasksAfterInfoHeader) return std::nullopt;
  return std::array<uint32_t, 4>{Le32(after_header, 0), Le32(after_header, 4),
                                 Le32(after_header, 8), 0};
}

// For mask 0x07E0 the shift is 5 and the run 0x3F; 0x3F & 0x40 is 0, so it passes with 6 bits.
// Mask 0x0500 leaves run 5, and 5 & 6 is 4, so it is refused. Zero returns early because its shift
// would be 32, which is undefined on a 32-bit value.
std::optional<Channel> MakeChannel(uint32_t mask) {
  if (mask == 0) return Channel{};
  const auto shift = static_cast<uint32_t>(std::countr_zero(mask));
  const uint32_t run = mask >> shift;
  if ((run & (run + 1)) != 0) return std::nullopt;  // not one run of set bits
  return Channel{mask, shift, static_cast<uint32_t>(std::popcount(mask))};
}

bool SetSize(const InfoHeader& info, Layout& layout) {
  const int64_t rows = info.height < 0 ? -info.height : info.height;
  // A height of -2^31 gives 2^31 rows, one more than INT32_MAX, and is refused here.
  if (info.width <= 0 || info.width > INT32_MAX || rows == 0 || rows > INT32_MAX) return false;
  layout.width = static_cast<uint32_t>(info.width);
  layout.height = static_cast<uint32_t>(rows);
  layout.top_down = info.height < 0;
  return true;
}

// The palette entries the header announces, at most 2^bits; the entries
// actually used are further bounded by the pixel offset.
uint32_t AnnouncedPaletteEntries(const InfoHeader& info) {
  // Only indexed and run-length codings get here, so the depth is at most 8 and the result at most
  // 256.
  const uint32_t full = 1u << info.bits_per_pixel;
  if (info.size == kCoreHeaderBytes || info.colours_used == 0) return full;
  return std::min(info.colours_used, full);
}

bool SetPalette(const InfoHeader& info, std::span<const uint8_t> start, size_t palette_start,
                Layout& layout) {
  const uint32_t entry_size = info.size == kCoreHeaderBytes ? 3 : 4;
  // ParseLayout must have checked that pixel_offset is not below palette_start, or this
  // subtraction would wrap. With the palette at 54 and pixels at 118, 4-byte entries leave room
  // for 16, even if an 8-bit header announces 256.
  const auto room = static_cast<uint32_t>((layout.pixel_offset - palette_start) / entry_size);
  const uint32_t count = std::min(AnnouncedPaletteEntries(info), room);
  // The size test must come before subspan, which is undefined for a start past the end.
  if (count == 0 || start.size() < palette_start) return false;
  layout.palette = ParsePalette(start.subspan(palette_start), count, entry_size);
  return !layout.palette.empty();
}

}  // namespace

std::optional<uint32_t> ParseFileHeader(std::span<const uint8_t> bytes) {
  if (bytes.size() < kFileHeaderBytes || bytes[0] != 'B' || bytes[1] != 'M') return std::nullopt;
  return Le32(bytes, 10);
}

std::optional<InfoHeader> ParseInfoHeader(std::span<const uint8_t> bytes) {
  if (bytes.size() < 4) return std::nullopt;
  const uint32_t size = Le32(bytes, 0);
  // Once the whole header is known to be present, the fixed offsets below need no further checks.
  if (!KnownHeaderSize(size) || bytes.size() < size) return std::nullopt;
  if (size == kCoreHeaderBytes) return ParseCoreHeader(bytes);
  InfoHeader info;
  info.size = size;
  info.width = SignedLe32(bytes, 4);
  info.height = SignedLe32(bytes, 8);
  info.bits_per_pixel = Le16(bytes, 14);
  info.compression = Le32(bytes, 16);
  info.colours_used = Le32(bytes, 32);
  if (size >= kHeaderWithColourMasks) {
    info.masks = {Le32(bytes, 40), Le32(bytes, 44), Le32(bytes, 48), 0};
  }
  if (size >= kHeaderWithAlphaMask) info.masks[3] = Le32(bytes, 52);
  return info;
}

std::optional<Bitfields> MakeBitfields(const std::array<uint32_t, 4>& masks,
                                       uint32_t bits_per_pixel) {
  uint32_t seen = 0;
  for (const uint32_t mask : masks) {
    if ((seen & mask) != 0) return std::nullopt;
    seen |= mask;
  }
  // Refuses mask bits above the pixel, such as 0x1F0000 in 16 bits. The depth test avoids an
  // undefined shift by 32.
  if (bits_per_pixel < 32 && (seen >> bits_per_pixel) != 0) return std::nullopt;
  const auto red = MakeChannel(masks[0]), green = MakeChannel(masks[1]);
  const auto blue = MakeChannel(masks[2]), alpha = MakeChannel(masks[3]);
  // An empty optional is a broken mask, while 0 bits is an absent channel, which only alpha may
  // be.
  if (!red || !green || !blue || !alpha || red->bits == 0 || green->bits == 0 || blue->bits == 0) {
    return std::nullopt;
  }
  return Bitfields{*red, *green, *blue, *alpha};
}

std::vector<Bgra> ParsePalette(std::span<const uint8_t> bytes, uint32_t count,
                               uint32_t entry_size) {
  // Dividing instead of multiplying keeps a large count from overflowing.
  if (bytes.size() / entry_size < count) return {};
  std::vector<Bgra> palette(count);
  for (uint32_t i = 0; i < count; ++i) {
    const auto entry = bytes.subspan(size_t{i} * entry_size);
    // A fourth stored byte is ignored; it is not alpha.
    palette[i] = {entry[0], entry[1], entry[2], 255};
  }
  return palette;
}

std::optional<Layout> ParseLayout(std::span<const uint8_t> start) {
  const auto pixel_offset = ParseFileHeader(start);
  if (!pixel_offset) return std::nullopt;
  const auto info = ParseInfoHeader(start.subspan(kFileHeaderBytes));
  if (!info) return std::nullopt;
  const auto coding = CodingOf(*info);
  Layout layout;
  if (!coding || !SetSize(*info, layout)) return std::nullopt;
  layout.coding = *coding;
  layout.bits_per_pixel = info->bits_per_pixel;
  layout.pixel_offset = *pixel_offset;
  const bool run_length = *coding == PixelCoding::kRle8 || *coding == PixelCoding::kRle4;
  // Compressed bitmaps must be bottom-up.
  if (run_length && layout.top_down) return std::nullopt;

  // ParseInfoHeader found the whole header within the data, so header_end is at most start.size()
  // and the subspan below is valid.
  const size_t header_end = kFileHeaderBytes + info->size;
  size_t palette_start = header_end;
  if (*coding == PixelCoding::kBitfields) {
    const auto masks = MasksOf(*info, start.subspan(header_end));
    const auto fields = masks ? MakeBitfields(*masks, info->bits_per_pixel) : std::nullopt;
    if (!fields) return std::nullopt;
    layout.fields = *fields;
    // Only here do masks sit between header and palette, moving the earliest pixel offset from 54
    // to 66.
    if (info->compression == kBiBitfields && info->size == kInfoHeaderBytes) {
      palette_start += kMasksAfterInfoHeader;
    }
  }
  // Refuses pixels that would overlap the headers, and keeps the subtraction in SetPalette from
  // wrapping.
  if (layout.pixel_offset < palette_start) return std::nullopt;
  if ((*coding == PixelCoding::kIndexed || run_length) &&
      !SetPalette(*info, start, palette_start, layout)) {
    return std::nullopt;
  }
  return layout;
}

uint64_t StoredRowBytes(const Layout& layout) {
  // Rounds up to whole 32-bit words: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 is 3 words,
  // so 12 bytes.
  return (uint64_t{layout.width} * layout.bits_per_pixel + 31) / 32 * 4;
}

}  // namespace nv::imaging::bmp
