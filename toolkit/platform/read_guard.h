// A regular file held open for reading for the whole of an operation, so
// that what is read comes from the file as it was opened. The Windows build
// also denies writers while it is held; POSIX cannot.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace nv::platform {

class ReadGuard {
 public:
  explicit ReadGuard(const std::string& path);
  ~ReadGuard();
  ReadGuard(const ReadGuard&) = delete;
  ReadGuard& operator=(const ReadGuard&) = delete;

  // False when the path is not a regular file that could be opened.
  explicit operator bool() const { return handle_ != kNone; }
  uint64_t size() const { return size_; }
  // Reads exactly size bytes at offset; false on a failure or short read.
  bool ReadExactlyAt(uint64_t offset, unsigned char* buffer, size_t size) const;

 private:
  static constexpr intptr_t kNone = -1;
  intptr_t handle_ = kNone;  // a descriptor, or a system handle
  uint64_t size_ = 0;
};

}  // namespace nv::platform
