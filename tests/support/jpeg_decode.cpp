/*
 * Decodes a JPEG held in memory to BGR pixels with TurboJPEG, reading the header first because the
 * buffer is sized from it.
 */
#include "support/jpeg_decode.h"

#include <turbojpeg.h>

namespace nvtest {

std::optional<DecodedImage> DecodeJpeg(const std::string& bytes) {
  tjhandle decoder = tjInitDecompress();
  if (decoder == nullptr) return std::nullopt;
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  DecodedImage image;
  int subsampling = 0;
  int colorspace = 0;
  bool ok = tjDecompressHeader3(decoder, data, bytes.size(), &image.width, &image.height,
                                &subsampling, &colorspace) == 0;
  if (ok) {
    // Three bytes per pixel without row padding, matching the pitch of 0 passed below: 4 by 2
    // pixels take 24 bytes.
    image.bgr.resize(static_cast<size_t>(image.width) * image.height * 3);
    ok = tjDecompress2(decoder, data, bytes.size(), image.bgr.data(), image.width, 0, image.height,
                       TJPF_BGR, 0) == 0;
  }
  // Runs before either return, so a failed decode frees the handle too.
  tjDestroy(decoder);
  if (!ok) return std::nullopt;
  return image;
}

}  // namespace nvtest
