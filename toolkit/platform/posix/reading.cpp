/*
 * Seeks and reads with unsigned 64-bit offsets on top of signed POSIX ones.
 */
#include "platform/reading.h"

#include <sys/types.h>
#include <unistd.h>

namespace nv::platform {

// Linux cannot deny writers, so none are denied.
FILE* OpenForReading(const std::string& path) { return std::fopen(path.c_str(), "rbe"); }

bool SeekTo(FILE* file, uint64_t offset) {
  // An offset above INT64_MAX would not fit the signed off_t, so it is refused before the cast.
  return offset <= INT64_MAX && fseeko(file, static_cast<off_t>(offset), SEEK_SET) == 0;
}

std::optional<uint64_t> SeekToEnd(FILE* file) {
  if (fseeko(file, 0, SEEK_END) != 0) return std::nullopt;
  const off_t size = ftello(file);
  if (size < 0) return std::nullopt;
  return static_cast<uint64_t>(size);
}

int DescriptorOf(FILE* file) { return fileno(file); }

int64_t ReadAt(int descriptor, uint64_t offset, void* buffer, size_t size) {
  if (offset > INT64_MAX) return -1;
  // Leaves the descriptor's file position alone, and may return fewer bytes than asked.
  return pread(descriptor, buffer, size, static_cast<off_t>(offset));
}

}  // namespace nv::platform
