#include "imagejobs/read_file.h"

#include <sys/types.h>

namespace nv {

ScopedFile OpenForReading(const std::string& path) { return ScopedFile(std::fopen(path.c_str(), "rbe")); }

bool ReadExactly(FILE* file, std::span<uint8_t> bytes) {
  return std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
}

bool SeekTo(FILE* file, uint64_t offset) {
  return offset <= INT64_MAX && fseeko(file, static_cast<off_t>(offset), SEEK_SET) == 0;
}

}  // namespace nv
