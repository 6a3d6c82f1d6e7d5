// The pieces of the own YCbCr TIFF reader that work on bytes: directory
// entries, PackBits, and the colour conversion of a strip, which must never
// write outside the rows it is given.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

#include "imagejobs/tiff_directory.h"
#include "imagejobs/ycbcr_tiff.h"

namespace {

void ConvertIntoGuardedImage(std::span<const uint8_t> units, uint32_t width, uint32_t rows) {
  static const std::array<double, 6> reference = {0, 255, 128, 255, 128, 255};
  static const nv::YCbCrConversion conversion =
      nv::MakeYCbCrConversion(reference, {0.299, 0.587, 0.114});
  const size_t image = static_cast<size_t>(width) * rows * 3;
  std::vector<uint8_t> bgr(image + 16, 0xA5);
  nv::ConvertYCbCrStrip(units, conversion, width, 0, rows, bgr.data());
  for (size_t i = image; i < bgr.size(); ++i) {
    if (bgr[i] != 0xA5) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  const std::span<const uint8_t> bytes(data, size);
  nv::tiff::ParseEntries(bytes.subspan(2));
  const uint32_t width = 1 + data[0] % 33, rows = 1 + data[1] % 17;
  const size_t units = ((width + 1) / 2) * ((rows + 1) / 2) * 6;
  std::vector<uint8_t> unpacked(units);
  if (nv::UnpackBits(bytes.subspan(2), unpacked)) {
    ConvertIntoGuardedImage(unpacked, width, rows);
  }
  return 0;
}
