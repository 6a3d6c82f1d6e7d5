#include "imagejobs/read_file.h"

#include <sys/types.h>

namespace nv {

ScopedFile OpenForReading(const std::string& path) { return ScopedFile(std::fopen(path.c_str(), "rbe")); }

bool ReadExactly(FILE* file, std::span<uint8_t> bytes) {
  return std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
}

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path, uint64_t most_bytes) {
  const ScopedFile file = OpenForReading(path);
  if (!file || fseeko(file.get(), 0, SEEK_END) != 0) return std::nullopt;
  const off_t size = ftello(file.get());
  if (size < 0 || static_cast<uint64_t>(size) > most_bytes || !SeekTo(file.get(), 0)) {
    return std::nullopt;
  }
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  if (!ReadExactly(file.get(), bytes)) return std::nullopt;
  return bytes;
}

bool SeekTo(FILE* file, uint64_t offset) {
  return offset <= INT64_MAX && fseeko(file, static_cast<off_t>(offset), SEEK_SET) == 0;
}

}  // namespace nv
