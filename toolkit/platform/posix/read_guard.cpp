/*
 * Keeps a regular file open for its lifetime and reads exact ranges by position; handle_ and size_
 * are set only once the file has passed both checks.
 */
#include "platform/read_guard.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace nv::platform {

ReadGuard::ReadGuard(const std::string& path) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return;
  struct stat status {};
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    close(descriptor);
    return;
  }
  handle_ = descriptor;
  size_ = static_cast<uint64_t>(status.st_size);
}

ReadGuard::~ReadGuard() {
  if (handle_ != kNone) close(static_cast<int>(handle_));
}

bool ReadGuard::ReadExactlyAt(uint64_t offset, unsigned char* buffer, size_t size) const {
  size_t done = 0;
  while (done < size) {
    const ssize_t got = pread(static_cast<int>(handle_), buffer + done, size - done,
                              static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) continue;
    // pread may deliver less than asked, so the loop continues from done; 0 means the file ended
    // too early, which is a failure.
    if (got <= 0) return false;
    done += static_cast<size_t>(got);
  }
  return true;
}

}  // namespace nv::platform
