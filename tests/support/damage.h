// Damaged copies of real files: cut short, with bits flipped, or spliced
// from two files, all reproducible from a seed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace nvtest {

struct DamagedCopy {
  std::string how;  // for messages: "truncated at 412", "3 bits flipped", ...
  std::string bytes;
};

// `count` damaged copies of `original`, taking turns at truncation, bit
// flips and splicing with `other`.
std::vector<DamagedCopy> DamagedCopies(const std::string& original, const std::string& other,
                                       int count, uint32_t seed);

}  // namespace nvtest
