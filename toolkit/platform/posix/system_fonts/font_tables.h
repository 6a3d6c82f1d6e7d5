// Reading what a font file says about its faces, as PDFium's own font-folder
// scan reads it: the family and style names, the code pages, and where each
// table lies. Pure functions over the bytes of a file's parts.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace nv::fonts {

inline constexpr uint32_t kTagName = 0x6E616D65;        // 'name'
inline constexpr uint32_t kTagOs2 = 0x4F532F32;         // 'OS/2'
inline constexpr uint32_t kTagCollection = 0x74746366;  // 'ttcf'

uint32_t BigEndian32(std::span<const uint8_t> bytes, size_t at);
uint16_t BigEndian16(std::span<const uint8_t> bytes, size_t at);

struct TableLocation {
  uint32_t offset = 0, length = 0;
};

// The first entry for `tag` in a table directory (16 bytes per table).
std::optional<TableLocation> FindTable(std::span<const uint8_t> directory, uint32_t tag);

// Name `id` of a 'name' table: the first record with that id in Mac Roman
// (taken as it is) or Windows Unicode (UTF-16BE, given as UTF-8); empty
// when that record is damaged or there is none.
std::string NameFromTable(std::span<const uint8_t> name_table, uint16_t id);

// PDFium's charset numbers (the Windows ones).
enum Charset : int {
  kAnsi = 0,
  kDefault = 1,
  kSymbol = 2,
  kShiftJis = 128,
  kHangul = 129,
  kJohab = 130,
  kChineseSimplified = 134,
  kChineseTraditional = 136,
  kGreek = 161,
  kTurkish = 162,
  kVietnamese = 163,
  kHebrew = 177,
  kArabic = 178,
  kBaltic = 186,
  kCyrillic = 204,
  kThai = 222,
  kEasternEuropean = 238,
  kOem = 255,
};
// PDFium's style bits that a face can carry.
inline constexpr uint32_t kStyleFixedPitch = 1u << 0, kStyleSerif = 1u << 1,
                          kStyleScript = 1u << 3, kStyleItalic = 1u << 6,
                          kStyleForceBold = 1u << 18;

// The charsets a face supports, from the code-page bits of its OS/2 table
// (ulCodePageRange1), in the order the scan reports them; ANSI always, last.
std::vector<Charset> CharsetsFromOs2(std::span<const uint8_t> os2_table);

// Bold from a style name holding "Bold", italic from "Italic" or "Oblique",
// serif from a face name holding "Serif".
uint32_t StylesFromNames(const std::string& face_name, const std::string& style_name);

}  // namespace nv::fonts
