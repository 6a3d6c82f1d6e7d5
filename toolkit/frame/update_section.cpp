#include "frame/update_section.h"

#include <map>
#include <utility>
#include <vector>

#include "frame/cross_reference.h"

namespace nv {
namespace {

// The section's frame as PDFium writes it, every line ending in CR LF.
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kFileEnd = "\r\n%%EOF\r\n";
constexpr std::string_view kStartXref = "\r\nstartxref\r\n";
constexpr std::string_view kObjectHead = " 0 obj\r\n";
constexpr std::string_view kObjectEndKeyword = "\r\nendobj";
constexpr std::string_view kObjectEnd = "\r\nendobj\r\n";
constexpr std::string_view kTableKeyword = "xref\r\n";
constexpr std::string_view kTrailer = "trailer\r\n";
constexpr std::string_view kDictionaryOpen = "<<";
constexpr std::string_view kDictionaryClose = ">>";
// A cross-reference stream: its head, and what PDFium writes after the
// trailer entries of its dictionary. Each row is a 4-byte offset and a
// 1-byte generation; with no type field every row is of type 1, an object
// at an offset.
constexpr std::string_view kStreamHead = " 0 obj <<";
constexpr std::string_view kStreamLayout = "/W[0 4 1]/Index[";
constexpr std::string_view kStreamLength = "]/Length ";
constexpr std::string_view kStreamData = ">>stream\r\n";
constexpr std::string_view kStreamEnd = "\r\nendstream";
constexpr std::string_view kStreamType = "/Type/XRef";
constexpr size_t kOffsetBytes = 4;
constexpr size_t kRowBytes = kOffsetBytes + 1;
// The trailer entries PDFium writes last, in this order.
constexpr std::string_view kSizeKey = "/Size ";
constexpr std::string_view kPrevKey = "/Prev ";
constexpr std::string_view kIdKey = "/ID[";
// PDFium formats offsets as 32-bit signed numbers.
constexpr uint64_t kMostOffset = (uint64_t{1} << 31) - 1;
constexpr unsigned kBitsPerByte = 8;

// Object number to its offset in the file.
using Offsets = std::map<uint64_t, uint64_t>;

struct Trailer {
  std::string_view entries;  // the source's, as PDFium copied them
  uint64_t size = 0;
  std::optional<uint64_t> previous;
  std::string_view id;  // "/ID[...]", or empty
};

struct Table {
  size_t at = 0;  // where it begins in the section
  Offsets objects;
  std::optional<uint64_t> stream_number;  // set for a cross-reference stream
  Trailer trailer;
};

bool TakePrefix(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

// Takes the leading digits of the text as a number.
bool TakeNumber(std::string_view& text, uint64_t& number) {
  size_t digits = 0;
  while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
  if (!ReadDecimal(text.substr(0, digits), number)) return false;
  text.remove_prefix(digits);
  return true;
}

// The inside of a trailer dictionary PDFium wrote: the source's entries,
// then /Size, /Prev and /ID, of which only /Size is always there.
bool ParseTrailer(std::string_view inside, Trailer& trailer) {
  const size_t size_at = inside.rfind(kSizeKey);
  if (size_at == std::string_view::npos) return false;
  trailer.entries = inside.substr(0, size_at);
  std::string_view rest = inside.substr(size_at + kSizeKey.size());
  if (!TakeNumber(rest, trailer.size)) return false;
  uint64_t previous = 0;
  if (TakePrefix(rest, kPrevKey)) {
    if (!TakeNumber(rest, previous)) return false;
    trailer.previous = previous;
  }
  if (!rest.empty() && (!rest.starts_with(kIdKey) || !rest.ends_with(']'))) return false;
  trailer.id = rest;
  return true;
}

// "xref", subsections, "trailer" and its dictionary. Only object 0 may be
// free; every object is of generation 0.
bool ParseTableText(std::string_view text, Table& table) {
  if (!TakePrefix(text, kTableKeyword)) return false;
  std::map<uint64_t, CrossReferenceEntry> entries;
  while (!TakePrefix(text, kTrailer)) {
    if (!TakeSubsection(text, entries)) return false;
  }
  for (const auto& [number, entry] : entries) {
    if (entry.free ? number != 0 : entry.generation != 0) return false;
    if (!entry.free) table.objects.emplace(number, entry.offset);
  }
  return TakePrefix(text, kDictionaryOpen) && text.ends_with(kDictionaryClose) &&
         ParseTrailer(text.substr(0, text.size() - kDictionaryClose.size()), table.trailer);
}

// "first count" pairs up to the end of the text.
bool ParseIndex(std::string_view text, std::vector<std::pair<uint64_t, uint64_t>>& runs) {
  while (!text.empty()) {
    uint64_t first = 0, count = 0;
    if (!TakeNumber(text, first) || !TakePrefix(text, " ") || !TakeNumber(text, count) ||
        !TakePrefix(text, " ")) {
      return false;
    }
    runs.emplace_back(first, count);
  }
  return true;
}

bool ParseRows(std::string_view rows, const std::vector<std::pair<uint64_t, uint64_t>>& runs,
               Offsets& objects) {
  for (const auto& [first, count] : runs) {
    for (uint64_t number = first; number < first + count; ++number) {
      if (rows.size() < kRowBytes || rows[kOffsetBytes] != 0) return false;
      uint64_t offset = 0;
      for (size_t at = 0; at < kOffsetBytes; ++at) {
        offset = offset << kBitsPerByte | static_cast<unsigned char>(rows[at]);
      }
      if (!objects.emplace(number, offset).second) return false;
      rows.remove_prefix(kRowBytes);
    }
  }
  return rows.empty();
}

// "N 0 obj <<", the trailer entries, the layout, the index, the length and
// the rows, up to "endstream" with no "endobj".
bool ParseStreamText(std::string_view text, Table& table) {
  uint64_t number = 0;
  if (!TakeNumber(text, number) || !TakePrefix(text, kStreamHead)) return false;
  table.stream_number = number;
  // The trailer entries cannot hold the keyword "stream" after a line end.
  const size_t data_at = text.find(kStreamData);
  if (data_at == std::string_view::npos) return false;
  const std::string_view dictionary = text.substr(0, data_at);
  const size_t layout_at = dictionary.rfind(kStreamLayout);
  const size_t length_at = dictionary.rfind(kStreamLength);
  if (layout_at == std::string_view::npos || length_at == std::string_view::npos ||
      length_at < layout_at || !ParseTrailer(dictionary.substr(0, layout_at), table.trailer)) {
    return false;
  }
  const size_t index_at = layout_at + kStreamLayout.size();
  std::vector<std::pair<uint64_t, uint64_t>> runs;
  std::string_view length_text = dictionary.substr(length_at + kStreamLength.size());
  uint64_t length = 0;
  if (!ParseIndex(dictionary.substr(index_at, length_at - index_at), runs) ||
      !TakeNumber(length_text, length) || !length_text.empty()) {
    return false;
  }
  const std::string_view data = text.substr(data_at + kStreamData.size());
  if (data.size() < length || data.substr(length) != kStreamEnd) return false;
  return ParseRows(data.substr(0, length), runs, table.objects);
}

// The table at the end of the section and where it begins: the section ends
// in "startxref", the table's offset and "%%EOF".
bool ParseTable(std::string_view section, const UpdateSeam& seam, Table& table) {
  if (!section.ends_with(kFileEnd)) return false;
  const std::string_view body = section.substr(0, section.size() - kFileEnd.size());
  const size_t start_at = body.rfind(kStartXref);
  if (start_at == std::string_view::npos) return false;
  std::string_view offset_text = body.substr(start_at + kStartXref.size());
  uint64_t offset = 0;
  if (!TakeNumber(offset_text, offset) || !offset_text.empty() || offset < seam.offset ||
      offset - seam.offset > start_at) {
    return false;
  }
  table.at = offset - seam.offset;
  const std::string_view text = body.substr(table.at, start_at - table.at);
  return text.starts_with(kTableKeyword) ? ParseTableText(text, table)
                                         : ParseStreamText(text, table);
}

// The objects fill the section up to the table, one after another from its
// start, each "N 0 obj" to "endobj", none of a number the source holds
// under another generation.
bool ObjectsFillTheSection(std::string_view section, const Table& table, const UpdateSeam& seam) {
  std::map<uint64_t, uint64_t> by_position;  // position in the section to number
  for (const auto& [number, offset] : table.objects) {
    if (offset < seam.offset || seam.other_generations.contains(number)) return false;
    by_position.emplace(offset - seam.offset, number);
  }
  if (by_position.size() != table.objects.size()) return false;
  uint64_t expected = 0;
  for (auto at = by_position.begin(); at != by_position.end(); ++at) {
    const auto next = std::next(at);
    const uint64_t end = next == by_position.end() ? table.at : next->first;
    if (at->first != expected || end > table.at) return false;
    const std::string_view object = section.substr(at->first, end - at->first);
    if (!object.starts_with(std::to_string(at->second) + std::string(kObjectHead)) ||
        !object.ends_with(kObjectEnd)) {
      return false;
    }
    expected = end;
  }
  return expected == table.at;
}

// Runs of consecutive numbers, each as its first number and its offsets.
std::vector<std::pair<uint64_t, std::vector<uint64_t>>> Runs(const Offsets& objects) {
  std::vector<std::pair<uint64_t, std::vector<uint64_t>>> runs;
  for (const auto& [number, offset] : objects) {
    if (runs.empty() || runs.back().first + runs.back().second.size() != number) {
      runs.push_back({number, {}});
    }
    runs.back().second.push_back(offset);
  }
  return runs;
}

std::string TableText(const Offsets& objects) {
  std::string text(kTableKeyword);
  for (const auto& [first, offsets] : Runs(objects)) {
    text += std::to_string(first) + " " + std::to_string(offsets.size()) + std::string(kLineEnd);
    for (const uint64_t offset : offsets) text += EntryText({offset, 0, false});
  }
  return text;
}

std::string StreamText(uint64_t number, const Offsets& objects, const std::string& entries) {
  std::string index, rows;
  for (const auto& [first, offsets] : Runs(objects)) {
    index += std::to_string(first) + " " + std::to_string(offsets.size()) + " ";
    for (const uint64_t offset : offsets) {
      for (size_t at = kOffsetBytes; at-- > 0;) {
        rows += static_cast<char>(offset >> (at * kBitsPerByte) & 0xFF);
      }
      rows += '\0';
    }
  }
  return std::to_string(number) + std::string(kObjectHead) + std::string(kDictionaryOpen) +
         std::string(kStreamType) + entries + std::string(kStreamLayout) + index +
         std::string(kStreamLength) + std::to_string(rows.size()) + std::string(kStreamData) +
         rows + std::string(kStreamEnd) + std::string(kObjectEndKeyword);
}

}  // namespace

std::optional<std::string> MendedUpdateSection(std::string_view section, const UpdateSeam& seam) {
  Table table;
  if (!ParseTable(section, seam, table) || table.objects.empty() ||
      !ObjectsFillTheSection(section, table, seam) || seam.previous_table == 0 ||
      table.trailer.previous.value_or(seam.previous_table) != seam.previous_table) {
    return std::nullopt;
  }
  const uint64_t shift = seam.needs_line_end ? kLineEnd.size() : 0;
  const uint64_t table_offset = seam.offset + shift + table.at;
  Offsets objects;
  for (const auto& [number, offset] : table.objects) objects.emplace(number, offset + shift);
  if (table.stream_number && !objects.emplace(*table.stream_number, table_offset).second) {
    return std::nullopt;
  }
  const uint64_t size = std::max(table.trailer.size, objects.rbegin()->first + 1);
  const std::string entries = std::string(table.trailer.entries) + std::string(kSizeKey) +
                              std::to_string(size) + std::string(kPrevKey) +
                              std::to_string(seam.previous_table) + std::string(table.trailer.id);
  std::string mended = seam.needs_line_end ? std::string(kLineEnd) : std::string();
  mended += section.substr(0, table.at);
  mended += table.stream_number ? StreamText(*table.stream_number, objects, entries)
                                : TableText(objects) + std::string(kTrailer) +
                                      std::string(kDictionaryOpen) + entries +
                                      std::string(kDictionaryClose);
  mended += std::string(kStartXref) + std::to_string(table_offset) + std::string(kFileEnd);
  if (seam.offset + mended.size() > kMostOffset) return std::nullopt;
  return mended;
}

}  // namespace nv
