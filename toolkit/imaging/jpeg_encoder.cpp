/*
 * Compresses the rows in memory with TurboJPEG at 4:2:0 and writes the finished JPEG to the stream
 * in one call.
 */
#include "imaging/jpeg_encoder.h"

#include <turbojpeg.h>

#include "frame/handle_owners.h"

namespace nv::imaging {

bool WriteJpeg(const BgrRows& rows, int quality, FILE* stream) {
  const ScopedTurboJpeg compressor(tjInitCompress());
  if (!compressor) return false;
  unsigned char* jpeg = nullptr;
  unsigned long jpeg_size = 0;
  const int failed = tjCompress2(compressor.get(), rows.pixels, rows.width, rows.stride,
                                 rows.height, TJPF_BGR, &jpeg, &jpeg_size, TJSAMP_420, quality, 0);
  // Owned before the result is checked, so the failure return releases the buffer too.
  const ScopedTurboJpegBuffer owned(jpeg);
  if (failed != 0) return false;
  return std::fwrite(owned.get(), 1, jpeg_size, stream) == jpeg_size;
}

}  // namespace nv::imaging
