#include "frame/cross_reference.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <map>
#include <vector>

namespace nv {
namespace {

constexpr std::string_view kKeyword = "xref\r\n";
constexpr std::string_view kTrailer = "trailer";
constexpr std::string_view kLineEnd = "\r\n";
// "oooooooooo ggggg t" and its two-byte line end.
constexpr size_t kEntryText = 18;
constexpr size_t kEntryLength = kEntryText + 2;
constexpr size_t kOffsetDigits = 10;
constexpr size_t kGenerationDigits = 5;
constexpr size_t kTypeAt = kOffsetDigits + 1 + kGenerationDigits + 1;
// Object numbers no table reuses: what a free entry of a missing number says.
constexpr uint32_t kNeverReused = 65535;
// Joining never writes a table more than this many times longer than the
// entries it was given plus a margin, so a stray high object number cannot
// make the output grow without bound.
constexpr uint64_t kMostAddedPerEntry = 4;
constexpr uint64_t kAddedMargin = 4096;

using Entry = CrossReferenceEntry;

bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

template <class Number>
bool ReadNumber(std::string_view text, Number& number) {
  if (!AllDigits(text)) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size();
}

// Takes one line, without its "\r\n", off the front of the text.
bool TakeLine(std::string_view& text, std::string_view& line) {
  const size_t end = text.find(kLineEnd);
  if (end == std::string_view::npos) return false;
  line = text.substr(0, end);
  text.remove_prefix(end + kLineEnd.size());
  return true;
}

bool ParseEntry(std::string_view text, Entry& entry) {
  if (text.size() != kEntryText || text[kOffsetDigits] != ' ' || text[kTypeAt - 1] != ' ') {
    return false;
  }
  const char type = text[kTypeAt];
  if (type != 'n' && type != 'f') return false;
  entry.free = type == 'f';
  return ReadNumber(text.substr(0, kOffsetDigits), entry.offset) &&
         ReadNumber(text.substr(kOffsetDigits + 1, kGenerationDigits), entry.generation);
}

}  // namespace

bool ReadDecimal(std::string_view text, uint64_t& number) { return ReadNumber(text, number); }

bool TakeSubsection(std::string_view& text, std::map<uint64_t, Entry>& table) {
  std::string_view header;
  if (!TakeLine(text, header)) return false;
  const size_t space = header.find(' ');
  uint64_t first = 0, count = 0;
  if (space == std::string_view::npos || !ReadNumber(header.substr(0, space), first) ||
      !ReadNumber(header.substr(space + 1), count) || count > text.size() / kEntryLength) {
    return false;
  }
  for (uint64_t number = first; number < first + count; ++number) {
    Entry entry;
    if (!ParseEntry(text.substr(0, kEntryText), entry) ||
        text.substr(kEntryText, kLineEnd.size()) != kLineEnd ||
        !table.emplace(number, entry).second) {
      return false;
    }
    text.remove_prefix(kEntryLength);
  }
  return true;
}

std::string EntryText(const Entry& entry) {
  char text[kEntryLength + 1];
  std::snprintf(text, sizeof text, "%010llu %05u %c\r\n",
                static_cast<unsigned long long>(entry.offset), entry.generation,
                entry.free ? 'f' : 'n');
  return std::string(text, kEntryLength);
}

namespace {

// Every number from 0 to the highest, the missing ones free, each free entry
// pointing at the next free number and the last at 0.
std::string JoinedEntries(const std::map<uint64_t, Entry>& table, uint64_t size) {
  std::vector<Entry> entries(size, Entry{0, kNeverReused, true});
  for (const auto& [number, entry] : table) entries[number] = entry;
  uint64_t previous_free = 0;
  for (uint64_t number = 1; number < size; ++number) {
    if (!entries[number].free) continue;
    entries[previous_free].offset = number;
    previous_free = number;
  }
  entries[previous_free].offset = 0;
  std::string text;
  text.reserve(size * kEntryLength);
  for (const Entry& entry : entries) text += EntryText(entry);
  return text;
}

}  // namespace

std::optional<std::string> JoinedCrossReference(std::string_view file_end) {
  std::string_view text = file_end;
  if (!text.starts_with(kKeyword)) return std::nullopt;
  text.remove_prefix(kKeyword.size());
  std::map<uint64_t, Entry> table;
  int subsections = 0;
  while (!text.starts_with(kTrailer)) {
    if (!TakeSubsection(text, table)) return std::nullopt;
    ++subsections;
  }
  if (table.empty() || !table.begin()->second.free || table.begin()->first != 0) {
    return std::nullopt;
  }
  const uint64_t size = table.rbegin()->first + 1;
  if (subsections == 1) return std::nullopt;
  if (size > kMostAddedPerEntry * table.size() + kAddedMargin) return std::nullopt;
  std::string joined(kKeyword);
  joined += "0 " + std::to_string(size) + std::string(kLineEnd);
  joined += JoinedEntries(table, size);
  joined += text;
  return joined;
}

}  // namespace nv
