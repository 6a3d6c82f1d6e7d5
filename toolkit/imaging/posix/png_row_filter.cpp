#include "imaging/posix/png_row_filter.h"

#include <algorithm>
#include <cstring>

namespace nv::imaging {
namespace {

// Rows are stored after this many zero bytes, so the left neighbours of
// the first pixel read as zero, as the format defines, without a branch.
constexpr size_t kLeftPad = 3;

enum FilterType : uint8_t { kNone, kSub, kUp, kAverage, kPaeth, kFilterTypes };

// Each predictor sees the byte to the left (a), above (b) and above-left (c).
struct PredictNone {
  static uint8_t At(uint8_t, uint8_t, uint8_t) { return 0; }
};
struct PredictSub {
  static uint8_t At(uint8_t a, uint8_t, uint8_t) { return a; }
};
struct PredictUp {
  static uint8_t At(uint8_t, uint8_t b, uint8_t) { return b; }
};
struct PredictAverage {
  static uint8_t At(uint8_t a, uint8_t b, uint8_t) { return static_cast<uint8_t>((a + b) >> 1); }
};
struct PredictPaeth {
  // The nearest of a, b and c to a + b - c, in that order on ties, in
  // 16-bit lanes without branches.
  static uint8_t At(uint8_t a, uint8_t b, uint8_t c) {
    const int16_t to_a = static_cast<int16_t>(b - c), to_b = static_cast<int16_t>(a - c);
    const int16_t to_c = static_cast<int16_t>(to_a + to_b);
    const int16_t pa = std::max<int16_t>(to_a, -to_a), pb = std::max<int16_t>(to_b, -to_b),
                  pc = std::max<int16_t>(to_c, -to_c);
    return pa <= pb && pa <= pc ? a : (pb <= pc ? b : c);
  }
};

// Plain loops over arrays that the compiler vectorises; the function-level
// setting lifts -O2's cheapest cost model, which refuses loops whose trip
// count it cannot see. `left` and `up_left` are the rows' starts moved back
// by one pixel, into their zero padding.
template <class Predict>
[[gnu::optimize("tree-vectorize", "vect-cost-model=dynamic")]] uint32_t SignedSum(const uint8_t* x,
                                                                                   const uint8_t* up,
                                                                                   size_t count) {
  const uint8_t *left = x - kLeftPad, *up_left = up - kLeftPad;
  uint32_t sum = 0;
  for (size_t i = 0; i < count; ++i) {
    const uint8_t v = static_cast<uint8_t>(x[i] - Predict::At(left[i], up[i], up_left[i]));
    sum += std::min<uint8_t>(v, static_cast<uint8_t>(-v));  // |v| read as a signed byte
  }
  return sum;
}

template <class Predict>
[[gnu::optimize("tree-vectorize", "vect-cost-model=dynamic")]] void Filter(const uint8_t* x, const uint8_t* up,
                                                                            uint8_t* __restrict out,
                                                                            size_t count) {
  const uint8_t *left = x - kLeftPad, *up_left = up - kLeftPad;
  for (size_t i = 0; i < count; ++i) {
    out[i] = static_cast<uint8_t>(x[i] - Predict::At(left[i], up[i], up_left[i]));
  }
}

void FilterAs(FilterType type, const uint8_t* x, const uint8_t* up, uint8_t* out, size_t count) {
  switch (type) {
    case kNone: return Filter<PredictNone>(x, up, out, count);
    case kSub: return Filter<PredictSub>(x, up, out, count);
    case kUp: return Filter<PredictUp>(x, up, out, count);
    case kAverage: return Filter<PredictAverage>(x, up, out, count);
    default: return Filter<PredictPaeth>(x, up, out, count);
  }
}

struct Candidates {
  bool sub, up, average_and_paeth;
};

FilterType SmallestSum(const uint8_t* x, const uint8_t* up, size_t count, Candidates tried) {
  constexpr uint32_t kNotTried = UINT32_MAX;
  const uint32_t sums[kFilterTypes] = {
      SignedSum<PredictNone>(x, up, count),
      tried.sub ? SignedSum<PredictSub>(x, up, count) : kNotTried,
      tried.up ? SignedSum<PredictUp>(x, up, count) : kNotTried,
      tried.average_and_paeth ? SignedSum<PredictAverage>(x, up, count) : kNotTried,
      tried.average_and_paeth ? SignedSum<PredictPaeth>(x, up, count) : kNotTried};
  return static_cast<FilterType>(std::min_element(sums, sums + kFilterTypes) - sums);
}

void BgrToRgb(const uint8_t* bgr, uint8_t* rgb, size_t row_bytes) {
  for (size_t i = 0; i + 2 < row_bytes; i += 3) {
    rgb[i] = bgr[i + 2];
    rgb[i + 1] = bgr[i + 1];
    rgb[i + 2] = bgr[i];
  }
}

std::unique_ptr<uint8_t[]> ZeroedRow(size_t bytes) { return std::make_unique<uint8_t[]>(bytes); }

}  // namespace

RowFilter::RowFilter(uint32_t width, uint32_t height)
    : row_bytes_(size_t{width} * 3),
      one_column_(width == 1),
      one_row_(height == 1),
      current_(ZeroedRow(kLeftPad + row_bytes_)),
      previous_(ZeroedRow(kLeftPad + row_bytes_)),
      filtered_(ZeroedRow(1 + row_bytes_)) {}

const uint8_t* RowFilter::Next(const uint8_t* bgr) {
  std::swap(current_, previous_);
  uint8_t* x = current_.get() + kLeftPad;
  const uint8_t* up = previous_.get() + kLeftPad;
  BgrToRgb(bgr, x, row_bytes_);
  const FilterType type =
      SmallestSum(x, up, row_bytes_, {!one_column_, !one_row_, !one_column_ && !one_row_});
  filtered_[0] = type;
  FilterAs(type, x, up, filtered_.get() + 1, row_bytes_);
  return filtered_.get();
}

}  // namespace nv::imaging
