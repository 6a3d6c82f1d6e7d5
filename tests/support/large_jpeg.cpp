/*
 * Fills a picture with pseudo-random colour, which compresses poorly, and encodes it as a JPEG, so
 * a modest size gives a large file.
 */
#include "support/large_jpeg.h"

#include <random>

#include "samples/image_files.h"

namespace nvtest {

std::string GrainyJpeg(int width, int height, uint32_t seed) {
  Picture picture{width, height, std::vector<Rgba>(static_cast<size_t>(width) * height)};
  std::minstd_rand grain(seed);
  for (Rgba& pixel : picture.pixels) {
    // One draw feeds three channels from its low 24 bits; the same seed repeats the picture.
    const uint32_t bits = grain();
    pixel = {static_cast<uint8_t>(bits), static_cast<uint8_t>(bits >> 8), static_cast<uint8_t>(bits >> 16), 255};
  }
  return JpegFile(picture, JpegKind::kColour, 95);
}

}  // namespace nvtest
