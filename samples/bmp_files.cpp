/*
 * Encodes a Picture as the bytes of a BMP file, in the variant that BmpOptions selects: palette,
 * direct colour, bit masks or run-length coding, under a short or long header. BmpFile makes the
 * palette and the pixel bytes first, because AssembleBmp writes their sizes into the headers that
 * precede them. The last functions serve callers that need a header or a coded stream not derived
 * from a matching picture.
 */
#include "samples/bmp_files.h"

#include <bit>
#include <stdexcept>

#include "samples/little_endian.h"

namespace nvtest {
namespace {

using Coding = BmpOptions::Coding;

// Alpha is left out, so pixels that differ only in alpha share a palette entry.
uint32_t RgbKey(const Rgba& p) { return p.r | p.g << 8 | p.b << 16; }

// Colours are listed in order of first appearance. More than 2^bits of them throws, for example a
// 17th colour at 4 bits.
std::vector<Rgba> PaletteOf(const Picture& picture, const BmpOptions& options) {
  std::vector<Rgba> palette;
  for (const Rgba& p : picture.pixels) {
    bool known = false;
    for (const Rgba& c : palette) known = known || RgbKey(c) == RgbKey(p);
    if (!known) palette.push_back({p.r, p.g, p.b, 255});
  }
  const size_t full = size_t{1} << options.bits;
  if (palette.size() > full) throw std::runtime_error("too many colours for a BMP palette");
  // The core header has no colour count: its palette is always full.
  if (options.full_palette || options.header_size == 12) palette.resize(full, Rgba{0, 0, 0, 255});
  return palette;
}

std::vector<int> RowIndices(const Picture& picture, int y, const std::vector<Rgba>& palette) {
  std::vector<int> indices;
  for (int x = 0; x < picture.width; ++x) {
    int index = 0;
    while (RgbKey(palette.at(index)) != RgbKey(picture.at(x, y))) ++index;
    // The first match wins, so black padding entries never displace a picture's own black. A
    // colour missing from the palette makes at() throw rather than read past the end.
    indices.push_back(index);
  }
  return indices;
}

// The channel's top bits, repeated when it is wider than 8 bits, at the
// mask's place.
uint32_t StoreChannel(uint8_t value, uint32_t mask) {
  if (mask == 0) return 0;
  const int bits = std::popcount(mask), shift = std::countr_zero(mask);
  uint64_t repeated = value;
  int width = 8;
  for (; width < bits; width += 8) repeated = repeated << 8 | value;
  // With mask 0x7C00, 255 is cut to 5 bits, 31, and moved up 10 places to 0x7C00. With a 10-bit
  // mask, 0x80 is first doubled to 0x8080, then shifted right by 6 to 0x202; repeating keeps 255
  // at full scale.
  return static_cast<uint32_t>((repeated >> (width - bits)) << shift) & mask;
}

std::array<uint32_t, 4> MasksFor(const BmpOptions& options) {
  if (options.coding == Coding::kBitfields) return options.masks;
  if (options.bits == 16) return {0x7C00, 0x03E0, 0x001F, 0};
  return {0xFF0000, 0x00FF00, 0x0000FF, 0};
}

// unused_byte: the fourth byte of a 32-bit BI_RGB pixel.
void PutPixel(std::string& row, const Rgba& p, const std::array<uint32_t, 4>& masks, int bytes,
              uint32_t unused_byte) {
  const uint32_t value = StoreChannel(p.r, masks[0]) | StoreChannel(p.g, masks[1]) |
                         StoreChannel(p.b, masks[2]) | StoreChannel(p.a, masks[3]) | unused_byte << 24;
  // Lowest byte first, as BMP stores its pixel values.
  for (int i = 0; i < bytes; ++i) row += static_cast<char>(value >> (8 * i));
}

std::string StoredRow(const Picture& picture, int y, const std::vector<Rgba>& palette,
                      const BmpOptions& options) {
  std::string row;
  if (options.bits <= 8) {
    const auto indices = RowIndices(picture, y, palette);
    row.assign((picture.width * options.bits + 7) / 8, '\0');
    for (int x = 0; x < picture.width; ++x) {
      const int bit = x * options.bits;
      // The leftmost pixel takes the highest bits. At 1 bit, pixel 10 goes to byte 1, shifted left
      // by 8 - 1 - 2 = 5.
      row[bit / 8] = static_cast<char>(row[bit / 8] | indices[x] << (8 - options.bits - bit % 8));
    }
  } else {
    for (int x = 0; x < picture.width; ++x) {
      const Rgba& p = picture.at(x, y);
      if (options.bits == 24) {
        row += static_cast<char>(p.b), row += static_cast<char>(p.g), row += static_cast<char>(p.r);
      } else {
        const bool unused_byte = options.coding == Coding::kRgb && options.bits == 32;
        // The filler varies with position, 48 at x = 1, y = 1, so a reader that takes it for alpha
        // gets visibly uneven values.
        PutPixel(row, p, MasksFor(options), options.bits / 8, unused_byte ? (x * 37 + y * 11) & 0xFF : 0);
      }
    }
  }
  // Rows are padded to a multiple of four bytes: three 24-bit pixels take 9 bytes and are stored
  // as 12.
  row.resize((row.size() + 3) / 4 * 4, '\0');
  return row;
}

// x must lie inside the row. The cap of 255 lets the count fit its single byte.
size_t RunAt(const std::vector<int>& indices, size_t x) {
  size_t run = 1;
  while (x + run < indices.size() && run < 255 && indices[x + run] == indices[x]) ++run;
  return run;
}

// Runs of three or more become coded runs; what lies between them becomes
// literals when three or more long, else runs of one or two.
void PutRleRow(std::string& out, const std::vector<int>& indices, int bits) {
  for (size_t x = 0; x < indices.size();) {
    size_t literal = 0;
    while (x + literal < indices.size() && literal < 255 && RunAt(indices, x + literal) < 3) ++literal;
    // After a zero byte, the counts 0, 1 and 2 mean end of line, end of bitmap and a position
    // jump, so a shorter literal cannot be written. The indices 1 2 3 3 3 therefore become runs of
    // 1, 1 and 3.
    if (literal >= 3) {
      out += '\0', out += static_cast<char>(literal);
      std::string bytes;
      for (size_t i = 0; i < literal; ++i) {
        if (bits == 8) bytes += static_cast<char>(indices[x + i]);
        else if (i % 2 == 0) bytes += static_cast<char>(indices[x + i] << 4);
        else bytes.back() = static_cast<char>(bytes.back() | indices[x + i]);
      }
      // Literal data must end on an even byte: five 4-bit indices fill three bytes and get a
      // fourth.
      if (bytes.size() % 2 == 1) bytes += '\0';
      out += bytes;
      x += literal;
      continue;
    }
    const size_t run = RunAt(indices, x);
    out += static_cast<char>(run);
    // A 4-bit run alternates between the two halves of this byte, so both hold the index: 5
    // becomes 0x55.
    out += static_cast<char>(bits == 8 ? indices[x] : indices[x] << 4 | indices[x]);
    x += run;
  }
}

std::string RleStream(const Picture& picture, const std::vector<Rgba>& palette, int bits) {
  std::string out;
  // Coded rows are stored bottom row first. The explicit lengths below keep the NUL bytes that a
  // plain literal would lose.
  for (int y = picture.height - 1; y >= 0; --y) {
    PutRleRow(out, RowIndices(picture, y, palette), bits);
    out += std::string("\0\0", 2);  // end of line
  }
  return out + std::string("\0\1", 2);  // end of bitmap
}

uint32_t CompressionOf(const BmpOptions& options) {
  if (options.coding == Coding::kBitfields) return 3;
  if (options.coding == Coding::kRle) return options.bits == 8 ? 1 : 2;
  return 0;
}

std::string InfoHeader(int width, int height, const BmpOptions& options, size_t colours,
                       size_t pixel_bytes) {
  std::string out;
  PutLe32(out, options.header_size);
  if (options.header_size == 12) {
    PutLe16(out, width), PutLe16(out, height), PutLe16(out, 1), PutLe16(out, options.bits);
    return out;
  }
  PutLe32(out, width);
  // A negative height tells the reader that the top row comes first.
  PutLe32(out, options.top_down ? -height : height);
  PutLe16(out, 1);
  PutLe16(out, options.bits);
  PutLe32(out, CompressionOf(options));
  PutLe32(out, pixel_bytes);
  PutLe32(out, 2835), PutLe32(out, 2835);
  // Zero stands for the full 2^bits entries.
  PutLe32(out, options.full_palette ? 0 : colours);
  PutLe32(out, 0);
  // Masks go in only as far as the header has room: none at 40 bytes, three at 52, four from 56
  // on. The rest of a longer header is zeroed.
  for (int i = 0; i < 4 && out.size() + 4 <= static_cast<size_t>(options.header_size); ++i) {
    PutLe32(out, options.coding == Coding::kBitfields ? options.masks[i] : 0);
  }
  out.resize(options.header_size, '\0');
  return out;
}

std::string AssembleBmp(int width, int height, const BmpOptions& options,
                        const std::vector<Rgba>& palette, const std::string& pixels) {
  const bool masks_after_header = options.coding == Coding::kBitfields && options.header_size == 40;
  const size_t entry_size = options.header_size == 12 ? 3 : 4;
  // A 40-byte header with masks and no palette puts the pixels at 14 + 40 + 12 = 66; with 256
  // palette entries and no masks it is 14 + 40 + 1024 = 1078.
  const size_t offset = 14 + options.header_size + (masks_after_header ? 12 : 0) + palette.size() * entry_size;
  std::string out = "BM";
  PutLe32(out, offset + pixels.size());
  PutLe32(out, 0);
  PutLe32(out, offset);
  out += InfoHeader(width, height, options, palette.size(), pixels.size());
  for (int i = 0; masks_after_header && i < 3; ++i) PutLe32(out, options.masks[i]);
  for (const Rgba& c : palette) {
    out += static_cast<char>(c.b), out += static_cast<char>(c.g), out += static_cast<char>(c.r);
    if (entry_size == 4) out += '\0';
  }
  return out + pixels;
}

}  // namespace

std::string BmpFile(const Picture& picture, const BmpOptions& options) {
  // Above 8 bits the palette stays empty and pixels carry their colours directly.
  const auto palette = options.bits <= 8 ? PaletteOf(picture, options) : std::vector<Rgba>{};
  std::string pixels;
  if (options.coding == Coding::kRle) {
    pixels = RleStream(picture, palette, options.bits);
  } else {
    for (int i = 0; i < picture.height; ++i) {
      pixels += StoredRow(picture, options.top_down ? i : picture.height - 1 - i, palette, options);
    }
  }
  return AssembleBmp(picture.width, picture.height, options, palette, pixels);
}

std::string BmpFile(const Picture& picture, int bits_per_pixel) {
  if (bits_per_pixel != 32) return BmpFile(picture, BmpOptions{.bits = bits_per_pixel});
  // Plain 32-bit coding has no alpha channel here, so this variant names one through a fourth
  // mask, which needs a header longer than 40 bytes.
  return BmpFile(picture, {.bits = 32,
                           .coding = Coding::kBitfields,
                           .header_size = 124,
                           .masks = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000}});
}

std::string BmpHeaderOnly(int width, int height) {
  std::string out = BmpFile(Picture{1, 1, {Rgba{}}}, 24);
  // Width and height follow the 14-byte file header and the 4-byte header size. Only these fields
  // change; the data remain those of one pixel.
  PatchLe32(out, 18, width);
  PatchLe32(out, 22, height);
  return out;
}

// The stream goes in as given, unchecked against the size or palette, so a caller can pass one
// that does not fit them.
std::string RleBmpFile(int width, int height, int bits, const std::vector<Rgba>& palette,
                       const std::string& stream) {
  return AssembleBmp(width, height, {.bits = bits, .coding = Coding::kRle}, palette, stream);
}

// Bytes 10 to 13 hold the offset AssembleBmp wrote after the signature, file size and reserved
// field.
size_t BmpPixelOffset(const std::string& bmp) { return ReadLe32(bmp, 10); }

}  // namespace nvtest
