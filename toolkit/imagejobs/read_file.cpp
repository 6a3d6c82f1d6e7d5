#include "imagejobs/read_file.h"

#include <sys/types.h>

#include <algorithm>
#include <vector>

#include "imagejobs/fnv1a.h"

namespace nv {

inline constexpr size_t kReadChunk = 65536;

ScopedFile OpenForReading(const std::string& path) { return ScopedFile(std::fopen(path.c_str(), "rbe")); }

bool ReadExactly(FILE* file, std::span<uint8_t> bytes) {
  return std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
}

bool SeekTo(FILE* file, uint64_t offset) {
  return offset <= INT64_MAX && fseeko(file, static_cast<off_t>(offset), SEEK_SET) == 0;
}

bool DigestFileRange(FILE* file, uint64_t offset, uint64_t length, uint64_t& digest) {
  if (!SeekTo(file, offset)) return false;
  std::vector<uint8_t> chunk(kReadChunk);
  digest = kFnv1aOffsetBasis;
  while (length > 0) {
    const auto part = std::span(chunk).first(std::min<uint64_t>(length, kReadChunk));
    if (!ReadExactly(file, part)) return false;
    digest = Fnv1a(digest, part);
    length -= part.size();
  }
  return true;
}

}  // namespace nv
