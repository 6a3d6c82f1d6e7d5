/*
 * Reads through stdio and treats a short read as failure, so ReadWholeFile returns all or nothing.
 */
#include "imagejobs/read_file.h"

namespace nv {

bool ReadExactly(FILE* file, std::span<uint8_t> bytes) {
  return std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
}

std::optional<std::vector<uint8_t>> ReadWholeFile(FILE* file, uint64_t most_bytes) {
  const auto size = platform::SeekToEnd(file);
  // The bound is checked before the buffer is allocated.
  if (!size || *size > most_bytes || !SeekTo(file, 0)) return std::nullopt;
  std::vector<uint8_t> bytes(static_cast<size_t>(*size));
  if (!ReadExactly(file, bytes)) return std::nullopt;
  return bytes;
}

}  // namespace nv
