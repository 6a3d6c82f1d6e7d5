/*
 * Turns the raw bytes of a font's tables into the names, charsets and style bits a face is listed
 * with. A caller locates a table with FindTable, loads it, and hands its bytes to NameFromTable or
 * CharsetsFromOs2; the names then feed StylesFromNames. Nothing here keeps state between calls.
 * BigEndian16 and BigEndian32 do not check bounds, so the functions that use them test sizes
 * before they read.
 */
#include "platform/posix/system_fonts/font_tables.h"

namespace nv::fonts {
namespace {

constexpr uint16_t kPlatformMac = 1, kMacRoman = 0;
constexpr uint16_t kPlatformWindows = 3, kWindowsUnicode = 1;
constexpr size_t kNameRecordLength = 12;
// Two 32-bit code-page fields fill bytes 78 to 85, so a table shorter than 86 bytes does not hold
// both.
constexpr size_t kOs2CodePagesAt = 78, kOs2LeastLength = 86;

void AppendUtf8(std::string& out, uint32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    // Shifts bind tighter than the OR: U+00E9 gives 0xC0 | 0x03 = 0xC3, then 0x80 | 0x29 = 0xA9.
    out += static_cast<char>(0xC0 | c >> 6);
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | c >> 12);
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | c >> 18);
    out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Pairs of surrogates become one character; a lone one is kept as it is.
std::string Utf16BeToUtf8(std::span<const uint8_t> units) {
  std::string out;
  for (size_t at = 0; at + 1 < units.size(); at += 2) {
    uint32_t c = BigEndian16(units, at);
    if (c >= 0xD800 && c < 0xDC00 && at + 3 < units.size()) {
      const uint32_t low = BigEndian16(units, at + 2);
      if (low >= 0xDC00 && low < 0xE000) {
        // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600. The
        // extra step below skips the low half, which is already used.
        c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
        at += 2;
      }
    }
    AppendUtf8(out, c);
  }
  return out;
}

}  // namespace

// The caller must make sure that at + 3 is inside the span.
uint32_t BigEndian32(std::span<const uint8_t> bytes, size_t at) {
  return (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) |
         (uint32_t{bytes[at + 2]} << 8) | bytes[at + 3];
}

uint16_t BigEndian16(std::span<const uint8_t> bytes, size_t at) {
  return static_cast<uint16_t>(bytes[at] << 8 | bytes[at + 1]);
}

std::optional<TableLocation> FindTable(std::span<const uint8_t> directory, uint32_t tag) {
  // Stops before a partial entry at the end. The offset and length are returned as the file states
  // them, so the caller must hold them against the file size.
  for (size_t at = 0; at + 16 <= directory.size(); at += 16) {
    if (BigEndian32(directory, at) == tag) {
      return TableLocation{BigEndian32(directory, at + 8), BigEndian32(directory, at + 12)};
    }
  }
  return std::nullopt;
}

std::string NameFromTable(std::span<const uint8_t> name_table, uint16_t id) {
  if (name_table.size() < 6) return {};
  const size_t count = BigEndian16(name_table, 2), strings_at = BigEndian16(name_table, 4);
  if (name_table.size() < strings_at) return {};
  const auto strings = name_table.subspan(strings_at);
  const auto records = name_table.subspan(6);
  // Checked once for all records, so the subspan in the loop cannot run past the end. With 16-bit
  // counts the product stays below 800,000.
  if (records.size() < count * kNameRecordLength) return {};
  for (size_t i = 0; i < count; ++i) {
    const auto record = records.subspan(i * kNameRecordLength, kNameRecordLength);
    if (BigEndian16(record, 6) != id) continue;
    const uint16_t platform = BigEndian16(record, 0), encoding = BigEndian16(record, 2);
    const bool mac_roman = platform == kPlatformMac && encoding == kMacRoman;
    const bool windows_unicode = platform == kPlatformWindows && encoding == kWindowsUnicode;
    if (!mac_roman && !windows_unicode) continue;
    const size_t length = BigEndian16(record, 8), offset = BigEndian16(record, 10);
    // A matching record that points outside the strings ends the search with an empty name; later
    // records with the same id are not tried.
    if (strings.size() < offset + length) return {};
    const auto text = strings.subspan(offset, length);
    if (mac_roman) return std::string(text.begin(), text.end());
    if (text.empty() || text.size() % 2 != 0) return {};
    return Utf16BeToUtf8(text);
  }
  return {};
}

std::vector<Charset> CharsetsFromOs2(std::span<const uint8_t> os2_table) {
  struct CodePage {
    int bit;
    Charset charset;
  };
  static constexpr CodePage kCodePages[] = {
      {1, kEasternEuropean}, {2, kCyrillic},  {3, kGreek},   {4, kTurkish},
      {5, kHebrew},          {6, kArabic},    {7, kBaltic},  {8, kVietnamese},
      {16, kThai},           {17, kShiftJis}, {18, kChineseSimplified},
      {19, kHangul},         {20, kChineseTraditional},      {21, kJohab},
      {30, kOem},            {31, kSymbol},
  };
  std::vector<Charset> charsets;
  if (os2_table.size() >= kOs2LeastLength) {
    const uint32_t pages = BigEndian32(os2_table, kOs2CodePagesAt);
    for (const CodePage& page : kCodePages) {
      // The shift comes before the AND, and 1u keeps bit 31 unsigned. Pages 0x00020001 give
      // kShiftJis for bit 17; bit 0 has no entry, so only the closing kAnsi follows.
      if (pages & 1u << page.bit) charsets.push_back(page.charset);
    }
  }
  charsets.push_back(kAnsi);
  return charsets;
}

uint32_t StylesFromNames(const std::string& face_name, const std::string& style_name) {
  uint32_t styles = 0;
  // The search minds case and finds parts of words, so "Bold Italic" sets both bits and "bold"
  // sets none.
  if (style_name.find("Bold") != std::string::npos) styles |= kStyleForceBold;
  if (style_name.find("Italic") != std::string::npos ||
      style_name.find("Oblique") != std::string::npos) {
    styles |= kStyleItalic;
  }
  if (face_name.find("Serif") != std::string::npos) styles |= kStyleSerif;
  return styles;
}

}  // namespace nv::fonts
