// PNG row filtering of 8-bit RGB rows (filter method 0): the filter type of
// each row chosen as libpng's adaptive heuristic chooses it, the smallest
// sum of the filtered bytes taken as signed values, ties to the lower type;
// like libpng, an image one pixel wide tries only None and Up, one row high
// only None and Sub.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace nv::imaging {

class RowFilter {
 public:
  RowFilter(uint32_t width, uint32_t height);

  size_t row_bytes() const { return row_bytes_; }
  // Takes the next image row as B, G, R pixels and returns it filtered:
  // the filter type byte, then row_bytes() bytes. Valid until the next call.
  const uint8_t* Next(const uint8_t* bgr);

 private:
  size_t row_bytes_;
  bool one_column_, one_row_;
  // The current and the previous row as R, G, B (the previous one zero
  // above the first row), and the filtered output.
  std::unique_ptr<uint8_t[]> current_, previous_, filtered_;
};

}  // namespace nv::imaging
