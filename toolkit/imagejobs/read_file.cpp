#include "imagejobs/read_file.h"

namespace nv {

bool ReadExactly(FILE* file, std::span<uint8_t> bytes) {
  return std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
}

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path, uint64_t most_bytes) {
  const ScopedFile file = OpenForReading(path);
  if (!file) return std::nullopt;
  const auto size = platform::SeekToEnd(file.get());
  if (!size || *size > most_bytes || !SeekTo(file.get(), 0)) return std::nullopt;
  std::vector<uint8_t> bytes(static_cast<size_t>(*size));
  if (!ReadExactly(file.get(), bytes)) return std::nullopt;
  return bytes;
}

}  // namespace nv
