/*
 * Builds small images in memory, as pixel grids or as complete TIFF and GIF byte strings, and
 * writes such strings to disk. The YCbCr path runs from a uniform colour to 2 x 2 sample units,
 * strips, packed strips and then directories whose links are patched in as positions become known.
 * The chained TIFFs use fixed-size directories instead, so each offset can be computed before its
 * target is written. The functions share no state.
 */
#include "samples/image_files.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "samples/little_endian.h"
#include "samples/temp_folder.h"

namespace nvtest {
namespace {

// Blends a channel over white, rounded to nearest: c = 0 with a = 128 gives 32512 / 255 = 127.
// Alpha 0 gives 255 and alpha 255 gives c back.
uint8_t Composite(uint8_t c, uint8_t a) { return static_cast<uint8_t>((255 * 255 - (255 - c) * a + 127) / 255); }

// PackBits without any runs: a count byte n - 1, then n bytes as they are. Literal counts end at
// 127, hence pieces of 128; 300 bytes become pieces of 128, 128 and 44, 303 bytes in all.
std::vector<uint8_t> PackBitsLiteral(const std::vector<uint8_t>& data) {
  std::vector<uint8_t> packed;
  for (size_t at = 0; at < data.size(); at += 128) {
    const size_t count = std::min<size_t>(128, data.size() - at);
    packed.push_back(static_cast<uint8_t>(count - 1));
    packed.insert(packed.end(), data.begin() + at, data.begin() + at + count);
  }
  return packed;
}

// One 12-byte directory entry. The value field holds the data when they fit in four bytes,
// otherwise their offset in the file.
struct TiffEntry {
  uint16_t tag, type;
  uint32_t count, value;
};

}  // namespace

Picture PatternPicture(int width, int height, bool with_alpha, uint32_t seed) {
  Picture picture{width, height, std::vector<Rgba>(static_cast<size_t>(width) * height)};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      Rgba& p = picture.at(x, y);
      // The max keeps a picture one pixel wide or high from dividing by zero.
      p.r = static_cast<uint8_t>(x * 255 / std::max(1, width - 1));
      p.g = static_cast<uint8_t>(y * 255 / std::max(1, height - 1));
      // Squares of 4 x 4 pixels alternate; only the seed's lowest bit matters, and it swaps the
      // two blues.
      p.b = static_cast<uint8_t>(((x / 4 + y / 4 + seed) % 2) ? 200 : 30);
      // Three vertical bands: at width 9, columns 0-2 are opaque, 3-5 clear and 6-8 half clear.
      if (with_alpha) p.a = x < width / 3 ? 255 : x < 2 * width / 3 ? 0 : 128;
    }
  }
  return picture;
}

Picture OverWhite(const Picture& picture) {
  Picture out = picture;
  for (Rgba& p : out.pixels) p = {Composite(p.r, p.a), Composite(p.g, p.a), Composite(p.b, p.a), 255};
  return out;
}

std::vector<uint8_t> UnitsForUniformColour(int width, int rows, uint8_t y, uint8_t cb, uint8_t cr) {
  std::vector<uint8_t> units;
  // Each 2 x 2 block is four luma bytes and one Cb, Cr pair. Odd sizes round up: width 5 with 3
  // rows takes 2 * 3 = 6 units, 36 bytes.
  for (int block = 0; block < (rows + 1) / 2 * ((width + 1) / 2); ++block) {
    units.insert(units.end(), {y, y, y, y, cb, cr});
  }
  return units;
}

YCbCrTiffPage UniformYCbCrPage(int width, int height, int rows_per_strip, uint8_t y, uint8_t cb,
                               uint8_t cr) {
  YCbCrTiffPage page{width, height, rows_per_strip, {}};
  // The last strip holds only the rows left: height 10 by 4 gives 4, 4 and 2. rows_per_strip must
  // be above 0 here, since the loop advances by it.
  for (int first = 0; first < height; first += rows_per_strip) {
    page.strips.push_back(UnitsForUniformColour(width, std::min(rows_per_strip, height - first), y, cb, cr));
  }
  return page;
}

std::string YCbCrTiffFile(const std::vector<YCbCrTiffPage>& pages, bool loop_to_first) {
  std::string out = "II*";
  out += '\0';
  PutLe32(out, 0);  // first directory, patched below
  // Position of the link to fill next: first the header's, then the one ending the latest
  // directory.
  size_t link_at = 4;
  uint32_t first_directory = 0;
  for (const YCbCrTiffPage& page : pages) {
    std::vector<uint32_t> offsets, counts;
    for (const auto& strip : page.strips) {
      const auto packed = PackBitsLiteral(strip);
      offsets.push_back(static_cast<uint32_t>(out.size()));
      counts.push_back(static_cast<uint32_t>(packed.size()));
      out.append(packed.begin(), packed.end());
    }
    // TIFF directories must begin at an even offset, and packed strips can end at an odd one.
    if (out.size() % 2) out += '\0';
    auto put_array = [&](const std::vector<uint32_t>& values) {
      const uint32_t at = static_cast<uint32_t>(out.size());
      for (uint32_t v : values) PutLe32(out, v);
      return at;
    };
    const uint32_t bits_at = static_cast<uint32_t>(out.size());
    PutLe16(out, 8), PutLe16(out, 8), PutLe16(out, 8);
    // A single offset fits in the entry itself, so only several need an array outside. A page
    // without strips makes at(0) throw.
    const uint32_t offsets_at = offsets.size() > 1 ? put_array(offsets) : offsets.at(0);
    const uint32_t counts_at = counts.size() > 1 ? put_array(counts) : counts.at(0);
    // SHORT values can be written as 32 bits because little-endian order puts them in the field's
    // first two bytes. Subsampling packs two: 2 and 2 become 0x00020002.
    std::vector<TiffEntry> entries = {
        {256, 4, 1, static_cast<uint32_t>(page.width)},
        {257, 4, 1, static_cast<uint32_t>(page.height)},
        {258, 3, 3, bits_at},
        {259, 3, 1, page.compression},
        {262, 3, 1, 6},
        {273, 4, static_cast<uint32_t>(offsets.size()), offsets_at},
        {274, 3, 1, page.orientation},
        {277, 3, 1, 3},
        {279, 4, static_cast<uint32_t>(counts.size()), counts_at},
        {530, 3, 2, page.subsampling.at(0) | page.subsampling.at(1) << 16},
    };
    // A page with rows_per_strip 0 gets no such tag.
    if (page.rows_per_strip != 0) entries.push_back({278, 4, 1, static_cast<uint32_t>(page.rows_per_strip)});
    // TIFF wants tags in ascending order, and 278 was appended after 530.
    std::sort(entries.begin(), entries.end(), [](auto& a, auto& b) { return a.tag < b.tag; });
    const uint32_t directory_at = static_cast<uint32_t>(out.size());
    if (first_directory == 0) first_directory = directory_at;
    PatchLe32(out, link_at, directory_at);
    PutLe16(out, static_cast<uint32_t>(entries.size()));
    for (const TiffEntry& e : entries) PutLe16(out, e.tag), PutLe16(out, e.type), PutLe32(out, e.count), PutLe32(out, e.value);
    link_at = out.size();
    // Zero ends the chain unless the next page or the loop below patches it.
    PutLe32(out, 0);
  }
  if (loop_to_first) PatchLe32(out, link_at, first_directory);
  return out;
}

std::string ChainedTiffFile(TiffChain shape, int pages, bool big_endian) {
  std::string out;
  const auto put16 = [&](uint32_t v) {
    const char bytes[2] = {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
    out += big_endian ? std::string{bytes[1], bytes[0]} : std::string(bytes, 2);
  };
  const auto put32 = [&](uint32_t v) {
    big_endian ? (put16(v >> 16), put16(v & 0xFFFF)) : (put16(v & 0xFFFF), put16(v >> 16));
  };
  // The header, the four pixels, then the directories one after another.
  constexpr uint32_t kPixelsAt = 8, kFirstAt = 12;
  // 2 + 9 * 12 + 4 = 114 bytes, so directories start at 12, 126, 240 and so on. Adding an entry
  // without raising kEntries would put every later offset out of place.
  constexpr uint32_t kEntries = 9, kDirectoryBytes = 2 + kEntries * 12 + 4;
  out += big_endian ? "MM" : "II";
  put16(42);
  put32(kFirstAt);
  out.append({'\x00', '\x55', '\xAA', '\xFF'});
  const int directories = pages + (shape == TiffChain::kSubDirectoryLoop ? 1 : 0);
  for (int i = 0; i < directories; ++i) {
    const uint32_t at = kFirstAt + static_cast<uint32_t>(i) * kDirectoryBytes;
    const bool sub_directory = shape == TiffChain::kSubDirectoryLoop && i == pages;
    const uint32_t last_main = kFirstAt + static_cast<uint32_t>(pages - 1) * kDirectoryBytes;
    const uint32_t sub_at = kFirstAt + static_cast<uint32_t>(pages) * kDirectoryBytes;
    put16(kEntries);
    const auto entry = [&](uint32_t tag, uint32_t type, uint32_t count, uint32_t value) {
      put16(tag), put16(type), put32(count);
      // A SHORT value lies in the first two bytes of the field.
      type == 3 ? (put16(value), put16(0)) : put32(value);
    };
    entry(254, 4, 1, sub_directory ? 1 : 2);  // NewSubfileType: reduced image / page
    entry(256, 3, 1, 2);
    entry(257, 3, 1, 2);
    entry(258, 3, 1, 8);
    entry(259, 3, 1, 1);
    entry(262, 3, 1, 1);
    entry(273, 4, 1, kPixelsAt);
    entry(279, 4, 1, 4);
    // SubIFDs on the first directory of that shape, a harmless tag elsewhere.
    const bool holds_sub = shape == TiffChain::kSubDirectoryLoop && i == 0;
    // Both choices fill one entry, which keeps the directory size fixed, and both tags sort after
    // 279.
    entry(holds_sub ? 330 : 284, holds_sub ? 4 : 3, 1, holds_sub ? sub_at : 1);
    // With three pages the last directory, at 240, links to 0, to itself (240) or to the first
    // (12). The sub-directory lies behind it, outside the main chain, and links to itself.
    uint32_t link = at == last_main ? 0 : at + kDirectoryBytes;
    if (at == last_main && shape == TiffChain::kLoopsToItself) link = at;
    if (at == last_main && shape == TiffChain::kLoopsToFirst) link = kFirstAt;
    if (sub_directory) link = at;
    put32(link);
  }
  return out;
}

// A 1 x 1 screen with no image block before the trailer. The length is explicit because the text
// holds NUL bytes.
std::string GifFile() { return std::string("GIF89a\x01\x00\x01\x00\x00\x00\x00;", 14); }

void WriteBytes(const std::string& path, const std::string& bytes) {
  // Binary mode keeps newline bytes unchanged on Windows.
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A failed open also ends here, as the stream stays in its failed state through the write.
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace nvtest
