// One owner type for every C resource the library holds, so that each is
// released exactly once on every way out. The deleters live in
// handle_owners.cpp, so this header needs none of the libraries' headers; the
// Windows build, which holds only stdio streams, has its own
// (platform/win32/handle_owners.cpp).
#pragma once

#include <cstdio>
#include <memory>
#include <utility>

struct tiff;
struct png_struct_def;
struct png_info_def;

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

struct TiffCloser {
  void operator()(::tiff* file) const;
};
using ScopedTiff = std::unique_ptr<::tiff, TiffCloser>;

// TurboJPEG's handles are untyped (tjhandle is void*), as are its buffers.
struct TurboJpegCloser {
  void operator()(void* handle) const;
};
using ScopedTurboJpeg = std::unique_ptr<void, TurboJpegCloser>;
struct TurboJpegBufferFreer {
  void operator()(unsigned char* buffer) const;
};
using ScopedTurboJpegBuffer = std::unique_ptr<unsigned char, TurboJpegBufferFreer>;

// An iconv converter (iconv_t is void* with glibc); iconv_open's failure
// value, (iconv_t)-1, is never held.
struct IconvCloser {
  void operator()(void* converter) const;
};
using ScopedIconv = std::unique_ptr<void, IconvCloser>;

// A libpng read struct with its info struct: libpng makes them one after
// the other and destroys them together (png_destroy_read_struct); PNG
// writing needs no libpng. Errors go to on_error, which must not return
// (it jumps back to the guarded call's setjmp), warnings to on_warning.
// Empty when either struct could not be made.
class ScopedPng {
 public:
  using MessageHandler = void (*)(png_struct_def*, const char*);

  ScopedPng(MessageHandler on_error, MessageHandler on_warning);
  ScopedPng(const ScopedPng&) = delete;
  ScopedPng& operator=(const ScopedPng&) = delete;
  ~ScopedPng();

  explicit operator bool() const { return info_ != nullptr; }
  png_struct_def* png() const { return png_; }
  png_info_def* info() const { return info_; }

 private:
  png_struct_def* png_ = nullptr;
  png_info_def* info_ = nullptr;
};

}  // namespace nv
