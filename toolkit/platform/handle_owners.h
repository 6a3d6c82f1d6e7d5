// Owners of the operating system's files, descriptors and converters, so
// that each is released exactly once on every way out. The deleters live in
// posix/handle_owners.cpp, so this header needs no system header; the
// Windows build, which holds only stdio streams, has its own
// (win32/handle_owners.cpp). The image libraries' handles have their owners
// beside the decoders (imaging/posix/codec_owners.h).
#pragma once

#include <cstdio>
#include <memory>
#include <utility>

namespace nv {

struct FileCloser {
  void operator()(FILE* file) const;
};
// A stdio stream; closed unless released (a caller that must know whether
// the close succeeded releases it and closes it by hand).
using ScopedFile = std::unique_ptr<FILE, FileCloser>;

// A file descriptor, closed when the owner goes away unless released.
class ScopedDescriptor {
 public:
  ScopedDescriptor() = default;
  explicit ScopedDescriptor(int descriptor) : descriptor_(descriptor) {}
  ScopedDescriptor(ScopedDescriptor&& other) noexcept
      : descriptor_(std::exchange(other.descriptor_, -1)) {}
  ScopedDescriptor& operator=(ScopedDescriptor&& other) noexcept {
    Reset(std::exchange(other.descriptor_, -1));
    return *this;
  }
  ~ScopedDescriptor() { Reset(); }

  int get() const { return descriptor_; }
  explicit operator bool() const { return descriptor_ >= 0; }
  int Release() { return std::exchange(descriptor_, -1); }
  void Reset(int descriptor = -1);

 private:
  int descriptor_ = -1;
};

// An iconv converter (iconv_t is void* with glibc); iconv_open's failure
// value, (iconv_t)-1, is never held.
struct IconvCloser {
  void operator()(void* converter) const;
};
using ScopedIconv = std::unique_ptr<void, IconvCloser>;

}  // namespace nv
