// FNV-1a, 64-bit: the digest a job keeps of every page's image data, so the
// finished file can be checked byte for byte against what was written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace nv {

inline constexpr uint64_t kFnv1aOffsetBasis = 0xcbf29ce484222325ull;
inline constexpr uint64_t kFnv1aPrime = 0x100000001b3ull;

// Folds bytes into a running digest; start from kFnv1aOffsetBasis.
constexpr uint64_t Fnv1a(uint64_t digest, std::span<const uint8_t> bytes) {
  for (const uint8_t byte : bytes) digest = (digest ^ byte) * kFnv1aPrime;
  return digest;
}

}  // namespace nv
