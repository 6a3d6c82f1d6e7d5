/*
 * Produces damaged variants of a byte string by cycling through three kinds of damage. A single
 * generator, seeded once, feeds the helpers in turn, so a copy depends on the draws made before
 * it, and adding or reordering a draw changes what follows for the same seed.
 */
#include "support/damage.h"

#include <random>

namespace nvtest {
namespace {

size_t Somewhere(std::mt19937& random, size_t size) {
  // The empty case is split off because size - 1 would wrap to the largest size_t.
  return size == 0 ? 0 : std::uniform_int_distribution<size_t>(0, size - 1)(random);
}

DamagedCopy Truncated(const std::string& original, std::mt19937& random) {
  const size_t at = Somewhere(random, original.size());
  return {"truncated at " + std::to_string(at), original.substr(0, at)};
}

DamagedCopy BitsFlipped(const std::string& original, std::mt19937& random) {
  std::string bytes = original;
  const int flips = 1 + static_cast<int>(random() % 8);
  for (int i = 0; i < flips && !bytes.empty(); ++i) {
    // The mask has one bit set. Two flips can hit the same bit and cancel out, so the reported
    // number counts flips, not changed bits.
    bytes[Somewhere(random, bytes.size())] ^= static_cast<char>(1u << (random() % 8));
  }
  return {std::to_string(flips) + " bits flipped", bytes};
}

DamagedCopy Spliced(const std::string& original, const std::string& other, std::mt19937& random) {
  const size_t head = Somewhere(random, original.size());
  const size_t tail = Somewhere(random, other.size());
  // With head 40 and tail 10 in a 60-byte other file, the result has 40 + 50 = 90 bytes.
  return {"first " + std::to_string(head) + " bytes joined to the other file from " +
              std::to_string(tail),
          original.substr(0, head) + other.substr(tail)};
}

}  // namespace

std::vector<DamagedCopy> DamagedCopies(const std::string& original, const std::string& other,
                                       int count, uint32_t seed) {
  std::mt19937 random(seed);
  std::vector<DamagedCopy> copies;
  for (int i = 0; i < count; ++i) {
    switch (i % 3) {
      case 0: copies.push_back(Truncated(original, random)); break;
      case 1: copies.push_back(BitsFlipped(original, random)); break;
      default: copies.push_back(Spliced(original, other, random)); break;
    }
  }
  return copies;
}

}  // namespace nvtest
