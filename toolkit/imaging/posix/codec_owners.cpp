#include "imaging/posix/codec_owners.h"

#include <png.h>
#include <tiffio.h>
#include <turbojpeg.h>

namespace nv {

void TiffCloser::operator()(::tiff* file) const { TIFFClose(file); }

void TurboJpegCloser::operator()(void* handle) const { tjDestroy(handle); }

void TurboJpegBufferFreer::operator()(unsigned char* buffer) const { tjFree(buffer); }

ScopedPng::ScopedPng(MessageHandler on_error, MessageHandler on_warning)
    : png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, on_error, on_warning)) {
  if (png_ != nullptr) info_ = png_create_info_struct(png_);
}

// The destroy function accepts a null struct and a missing info struct.
ScopedPng::~ScopedPng() { png_destroy_read_struct(&png_, info_ != nullptr ? &info_ : nullptr, nullptr); }

}  // namespace nv
