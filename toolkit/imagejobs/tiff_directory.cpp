/*
 * Decodes a directory into a map from tag to entry and fetches an entry's values only when asked.
 * ReadDirectory does the file reading and leaves the decoding to ParseEntries. The list readers
 * compare an entry's count and type with what the caller expects before ValueBytes allocates or
 * reads, so buffer sizes follow the caller's count and not the file's.
 */
#include "imagejobs/tiff_directory.h"

#include "imagejobs/read_file.h"

namespace nv::tiff {
namespace {

constexpr size_t kEntrySize = 12;

uint32_t LittleEndian16(std::span<const uint8_t> bytes, size_t at) {
  return bytes[at] | (uint32_t{bytes[at + 1]} << 8);
}

// The bytes of an entry's values: its own 4-byte field when they fit there,
// otherwise read at the offset that field holds.
std::optional<std::vector<uint8_t>> ValueBytes(FILE* file, const Entry& entry, size_t size) {
  // Two SHORTs take 4 bytes and lie in the field itself; three take 6, so the field is an offset.
  // The read moves the file position.
  if (size <= 4) return std::vector<uint8_t>(entry.value.begin(), entry.value.begin() + size);
  std::vector<uint8_t> bytes(size);
  if (!SeekTo(file, LittleEndian32(entry.value, 0)) || !ReadExactly(file, bytes)) {
    return std::nullopt;
  }
  return bytes;
}

}  // namespace

uint32_t LittleEndian32(std::span<const uint8_t> bytes, size_t at) {
  return LittleEndian16(bytes, at) | (LittleEndian16(bytes, at + 2) << 16);
}

std::optional<std::map<uint16_t, Entry>> ParseEntries(std::span<const uint8_t> bytes) {
  std::map<uint16_t, Entry> entries;
  // A tail shorter than one entry is ignored.
  for (size_t at = 0; at + kEntrySize <= bytes.size(); at += kEntrySize) {
    Entry entry{static_cast<uint16_t>(LittleEndian16(bytes, at + 2)),
                LittleEndian32(bytes, at + 4),
                {bytes[at + 8], bytes[at + 9], bytes[at + 10], bytes[at + 11]}};
    // emplace keeps the first entry and reports false for a repeated tag, which refuses the whole
    // directory.
    if (!entries.emplace(static_cast<uint16_t>(LittleEndian16(bytes, at)), entry).second) {
      return std::nullopt;
    }
  }
  return entries;
}

std::optional<Directory> ReadDirectory(FILE* file, uint32_t offset) {
  uint8_t count_bytes[2];
  if (!SeekTo(file, offset) || !ReadExactly(file, count_bytes)) return std::nullopt;
  const uint32_t count = LittleEndian16(count_bytes, 0);
  // Caps the allocation below at 4096 * 12 + 4 = 49156 bytes.
  if (count > kMaxEntries) return std::nullopt;
  // The 4 extra bytes hold the next directory's offset, which follows the entries: with 10
  // entries, 124 bytes are read and the offset lies at 120.
  std::vector<uint8_t> bytes(count * kEntrySize + 4);
  if (!ReadExactly(file, bytes)) return std::nullopt;
  auto entries = ParseEntries(std::span(bytes).first(count * kEntrySize));
  if (!entries) return std::nullopt;
  return Directory{std::move(*entries), LittleEndian32(bytes, count * kEntrySize)};
}

// Never reads the file, since one SHORT or LONG fits in the entry. A stored 0 and a wrong form
// give the same answer.
uint32_t SingleValue(const Directory& directory, uint16_t tag, uint32_t missing) {
  const auto found = directory.entries.find(tag);
  if (found == directory.entries.end()) return missing;
  const Entry& entry = found->second;
  if (entry.count != 1) return 0;
  // A SHORT occupies the first two bytes of the field; the other two are ignored.
  if (entry.type == kShort) return LittleEndian16(entry.value, 0);
  if (entry.type == kLong) return LittleEndian32(entry.value, 0);
  return 0;
}

std::optional<std::vector<uint32_t>> UnsignedValues(FILE* file, const Entry& entry,
                                                    uint32_t count) {
  if (entry.count != count || (entry.type != kShort && entry.type != kLong)) return std::nullopt;
  // Both types are widened to 32 bits, so callers need not know which one the file used.
  const size_t width = entry.type == kShort ? 2 : 4;
  const auto bytes = ValueBytes(file, entry, width * count);
  if (!bytes) return std::nullopt;
  std::vector<uint32_t> values(count);
  for (uint32_t i = 0; i < count; ++i) {
    values[i] = width == 2 ? LittleEndian16(*bytes, 2 * i) : LittleEndian32(*bytes, 4 * i);
  }
  return values;
}

std::optional<std::vector<double>> RationalValues(FILE* file, const Entry& entry, uint32_t count) {
  if (entry.count != count || entry.type != kRational) return std::nullopt;
  // A RATIONAL takes 8 bytes, so even a single one lies at the offset and not in the entry.
  const auto bytes = ValueBytes(file, entry, size_t{8} * count);
  if (!bytes) return std::nullopt;
  std::vector<double> values(count);
  for (uint32_t i = 0; i < count; ++i) {
    // The numerator comes first, the denominator 4 bytes later: 299 and 1000 give 0.299. One zero
    // denominator discards the whole list.
    const uint32_t denominator = LittleEndian32(*bytes, 8 * i + 4);
    if (denominator == 0) return std::nullopt;
    values[i] = static_cast<double>(LittleEndian32(*bytes, 8 * i)) / denominator;
  }
  return values;
}

}  // namespace nv::tiff
