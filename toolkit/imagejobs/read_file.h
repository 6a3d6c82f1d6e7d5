// Reading the files a job takes in and reads back.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/handle_owners.h"
#include "platform/reading.h"

namespace nv {

// Opens for binary reading with writers denied where the system can.
inline ScopedFile OpenForReading(const std::string& path) {
  return ScopedFile(platform::OpenForReading(path));
}

// Reads exactly bytes.size() bytes; false on a short read.
bool ReadExactly(FILE* file, std::span<uint8_t> bytes);

// The whole of an open file, from its start, when it holds at most
// most_bytes bytes.
std::optional<std::vector<uint8_t>> ReadWholeFile(FILE* file, uint64_t most_bytes);

using platform::SeekTo;

}  // namespace nv
