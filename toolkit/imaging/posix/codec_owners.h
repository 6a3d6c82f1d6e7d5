// Owners of the image libraries' handles (libtiff, TurboJPEG, libpng), so
// that each is released exactly once on every way out. The deleters live in
// codec_owners.cpp, so this header needs none of the libraries' headers.
#pragma once

#include <memory>

struct tiff;
struct png_struct_def;
struct png_info_def;

namespace nv {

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
