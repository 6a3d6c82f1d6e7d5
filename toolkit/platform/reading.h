// Reading input files: a stream that keeps writers out where the system
// can, 64-bit seeks, and positional reads that threads may share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

namespace nv::platform {

// Opens for binary reading with writers denied while it is open (the POSIX
// build cannot deny them).
FILE* OpenForReading(const std::string& path);

// Seeks to a 64-bit offset from the start.
bool SeekTo(FILE* file, uint64_t offset);

// Seeks to the end and answers that offset, the stream's size; empty on a
// failure.
std::optional<uint64_t> SeekToEnd(FILE* file);

// The stream's descriptor, for ReadAt.
int DescriptorOf(FILE* file);

// Reads up to size bytes at offset without moving a shared file position;
// the count read, 0 at the end, below 0 on a failure.
int64_t ReadAt(int descriptor, uint64_t offset, void* buffer, size_t size);

}  // namespace nv::platform
