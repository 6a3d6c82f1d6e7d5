#include "platform/handle_owners.h"

#include <iconv.h>
#include <png.h>
#include <tiffio.h>
#include <turbojpeg.h>
#include <unistd.h>

#include <type_traits>

namespace nv {

void FileCloser::operator()(FILE* file) const { std::fclose(file); }

void ScopedDescriptor::Reset(int descriptor) {
  if (descriptor_ >= 0) close(descriptor_);
  descriptor_ = descriptor;
}

static_assert(std::is_same_v<iconv_t, void*>, "ScopedIconv holds an iconv_t as void*");
void IconvCloser::operator()(void* converter) const { iconv_close(converter); }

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
