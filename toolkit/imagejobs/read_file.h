// Reading the files a job takes in and reads back.
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <optional>
#include <string>
#include <vector>

#include "frame/handle_owners.h"

namespace nv {

// Opens for binary reading; Linux cannot deny writers, so none are denied.
ScopedFile OpenForReading(const std::string& path);

// Reads exactly bytes.size() bytes; false on a short read.
bool ReadExactly(FILE* file, std::span<uint8_t> bytes);

// The whole file, when it can be read and holds at most most_bytes bytes.
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path, uint64_t most_bytes);

// Seeks to a 64-bit offset from the start.
bool SeekTo(FILE* file, uint64_t offset);

}  // namespace nv
