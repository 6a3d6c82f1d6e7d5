// Reading the entries of one little-endian TIFF image file directory and
// the values they hold, for the job's own YCbCr reader.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <span>
#include <vector>

namespace nv::tiff {

enum FieldType : uint16_t { kShort = 3, kLong = 4, kRational = 5 };

struct Entry {
  uint16_t type = 0;
  uint32_t count = 0;
  std::array<uint8_t, 4> value{};  // the value itself, or the offset of the values
};

struct Directory {
  std::map<uint16_t, Entry> entries;
  uint32_t next_offset = 0;
};

inline constexpr uint32_t kMaxEntries = 4096;

uint32_t LittleEndian32(std::span<const uint8_t> bytes, size_t at);

// Parses `count` 12-byte entries; empty when a tag occurs twice. Pure.
std::optional<std::map<uint16_t, Entry>> ParseEntries(std::span<const uint8_t> bytes);

// The directory at `offset`; empty on a short read or too many entries.
std::optional<Directory> ReadDirectory(FILE* file, uint32_t offset);

// A tag holding one SHORT or LONG: its value; `missing` when absent; 0 when
// present in another form (which then fails its check).
uint32_t SingleValue(const Directory& directory, uint16_t tag, uint32_t missing);

// Exactly `count` SHORT or LONG values, inline when they fit in 4 bytes.
std::optional<std::vector<uint32_t>> UnsignedValues(FILE* file, const Entry& entry,
                                                    uint32_t count);

// Exactly `count` RATIONAL values as doubles; empty for a zero denominator.
std::optional<std::vector<double>> RationalValues(FILE* file, const Entry& entry, uint32_t count);

}  // namespace nv::tiff
