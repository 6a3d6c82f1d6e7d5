#include "imaging/jpeg_encoder.h"

#include <turbojpeg.h>

#include <memory>
#include <type_traits>

namespace nv::imaging {
namespace {

struct CompressorCloser {
  void operator()(void* handle) const { tjDestroy(handle); }
};
struct JpegBufferFreer {
  void operator()(unsigned char* buffer) const { tjFree(buffer); }
};

using ScopedCompressor = std::unique_ptr<std::remove_pointer_t<tjhandle>, CompressorCloser>;
using ScopedJpegBuffer = std::unique_ptr<unsigned char, JpegBufferFreer>;

}  // namespace

bool WriteJpeg(const BgrRows& rows, int quality, FILE* stream) {
  const ScopedCompressor compressor(tjInitCompress());
  if (!compressor) return false;
  unsigned char* jpeg = nullptr;
  unsigned long jpeg_size = 0;
  const int failed = tjCompress2(compressor.get(), rows.pixels, rows.width, rows.stride,
                                 rows.height, TJPF_BGR, &jpeg, &jpeg_size, TJSAMP_420, quality, 0);
  const ScopedJpegBuffer owned(jpeg);
  if (failed != 0) return false;
  return std::fwrite(owned.get(), 1, jpeg_size, stream) == jpeg_size;
}

}  // namespace nv::imaging
