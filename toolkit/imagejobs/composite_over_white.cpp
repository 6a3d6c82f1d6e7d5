#include "imagejobs/composite_over_white.h"

#include <algorithm>

#include <cstring>

namespace nv {
namespace {

// x / 255 rounded to nearest for 0 <= x <= 255 * 255 without a division;
// equal to (x + 127) / 255 there.
inline uint32_t Div255Rounded(uint32_t x) {
  const uint32_t t = x + 128;
  return (t + (t >> 8)) >> 8;
}

inline uint32_t Channel(uint32_t pixel, int shift) { return (pixel >> shift) & 0xFF; }

inline uint32_t OverWhiteStraight(uint32_t c, uint32_t a) { return 255 - Div255Rounded((255 - c) * a); }

inline uint32_t OverWhitePremultiplied(uint32_t p, uint32_t a) {
  const uint32_t value = 255 - a + p;
  return value > 255 ? 255 : value;
}

// Pixels as 32-bit words (B in the low byte on this little-endian target),
// the same operation on every word of a plain array: the compiler
// vectorises this loop. The function-level setting lifts -O2's cheapest
// cost model, which refuses loops whose trip count it cannot see.
template <uint32_t (*Blend)(uint32_t, uint32_t)>
[[gnu::optimize("tree-vectorize", "vect-cost-model=dynamic")]] void BlendWords(
    const uint32_t* __restrict in, uint32_t* __restrict out, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const uint32_t pixel = in[i], a = pixel >> 24;
    out[i] = Blend(Channel(pixel, 0), a) | Blend(Channel(pixel, 8), a) << 8 |
             Blend(Channel(pixel, 16), a) << 16;
  }
}

// Drops the fourth byte of every pixel.
void PackToThreeBytes(const uint32_t* words, uint8_t* bgr, size_t count) {
  for (size_t i = 0; i < count; ++i) std::memcpy(bgr + 3 * i, &words[i], 3);
}

}  // namespace

void CompositeOverWhite(const uint8_t* bgra, uint8_t* bgr, size_t pixel_count,
                        imaging::Alpha alpha) {
  constexpr size_t kBlock = 1024;
  uint32_t in[kBlock], out[kBlock];
  for (size_t done = 0; done < pixel_count; done += kBlock) {
    const size_t count = std::min(kBlock, pixel_count - done);
    std::memcpy(in, bgra + 4 * done, 4 * count);
    if (alpha == imaging::Alpha::kStraight) {
      BlendWords<OverWhiteStraight>(in, out, count);
    } else {
      BlendWords<OverWhitePremultiplied>(in, out, count);
    }
    PackToThreeBytes(out, bgr + 3 * done, count);
  }
}

}  // namespace nv
