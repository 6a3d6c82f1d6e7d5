/*
 * Parses a typed page list with one cursor that moves forward over the text. ReadPageRanges runs
 * RangeReader, which reads ranges for as long as commas follow; one malformed piece discards the
 * whole list. "5-7, 2" becomes {5, 7} and {2, 2}.
 */
#include "page_range_text.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace nvprint {
namespace {

class RangeReader {
 public:
  explicit RangeReader(std::string_view text) : text_(text) {}

  std::optional<std::vector<NvPrintRange>> List() {
    std::vector<NvPrintRange> ranges;
    do {
      const auto range = Range();
      if (!range) return std::nullopt;
      ranges.push_back(*range);
    } while (Take(','));
    // Leftover text refuses the list: in "1 2" the cursor stops at the 2, since no comma precedes
    // it.
    if (at_ != text_.size()) return std::nullopt;
    return ranges;
  }

 private:
  std::optional<NvPrintRange> Range() {
    const auto first = Number();
    if (!first) return std::nullopt;
    if (!Take('-')) return NvPrintRange{*first, *first};
    const auto last = Number();
    if (!last) return std::nullopt;
    // The order is not checked: "7-5" is kept as {7, 5}.
    return NvPrintRange{*first, *last};
  }

  std::optional<uint32_t> Number() {
    SkipBlanks();
    const size_t start = at_;
    uint64_t value = 0;
    constexpr uint64_t kLargest = std::numeric_limits<uint32_t>::max();
    while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') {
      // Capping after each digit keeps the product far below the 64-bit limit, however long the
      // number: 4294967296 becomes 4294967295.
      value = std::min(kLargest, value * 10 + static_cast<uint64_t>(text_[at_] - '0'));
      ++at_;
    }
    if (at_ == start) return std::nullopt;
    SkipBlanks();
    return static_cast<uint32_t>(value);
  }

  bool Take(char wanted) {
    SkipBlanks();
    if (at_ == text_.size() || text_[at_] != wanted) return false;
    ++at_;
    return true;
  }

  void SkipBlanks() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t')) ++at_;
  }

  std::string_view text_;
  size_t at_ = 0;
};

}  // namespace

void ReadPageRanges(std::string_view text, NvPrintChoice& choice) {
  // Set before parsing, so that refused text leaves a choice of no ranges rather than all pages.
  choice.all_pages = 0;
  choice.range_count = 0;
  const auto ranges = RangeReader(text).List();
  if (!ranges) return;
  choice.range_count = static_cast<int32_t>(std::min<size_t>(ranges->size(), INT32_MAX));
  const size_t stored = std::min<size_t>(ranges->size(), NV_PRINT_MAX_RANGES);
  for (size_t i = 0; i < stored; ++i) choice.ranges[i] = (*ranges)[i];
}

}  // namespace nvprint
