/*
 * Compresses a whole BGR image into a 4:2:0 JPEG in memory and hands it to the sink in a single
 * call.
 */
#include "imaging/jpeg_encoder.h"

#include <turbojpeg.h>

#include "imaging/posix/codec_owners.h"

namespace nv::imaging {

JpegWritten WriteJpeg(const BgrRows& rows, int quality, const JpegSink& sink) {
  const ScopedTurboJpeg compressor(tjInitCompress());
  if (!compressor) return JpegWritten::kFailed;
  unsigned char* jpeg = nullptr;
  unsigned long jpeg_size = 0;
  const int failed = tjCompress2(compressor.get(), rows.pixels, rows.width, rows.stride,
                                 rows.height, TJPF_BGR, &jpeg, &jpeg_size, TJSAMP_420, quality, 0);
  // Takes ownership before the failure check, so a buffer TurboJPEG allocated is freed on either
  // return below.
  const ScopedTurboJpegBuffer owned(jpeg);
  if (failed != 0) return JpegWritten::kFailed;
  return sink(std::span<const uint8_t>(owned.get(), jpeg_size)) ? JpegWritten::kDone
                                                                : JpegWritten::kFailed;
}

}  // namespace nv::imaging
