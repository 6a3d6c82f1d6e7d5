#include "assembly/page_list.h"

#include <optional>

#include "base/decimal.h"

namespace nv {
namespace {

struct PageRange {
  int32_t first;
  int32_t last;
};

std::optional<int32_t> ParseNumber(std::string_view text) {
  return ParsePositiveDecimal(TrimBlanks(text));
}

// "a" or "a-b" with b not below a; nothing when the item does not parse.
std::optional<PageRange> ParseItem(std::string_view item) {
  const size_t dash = item.find('-');
  const auto first = ParseNumber(item.substr(0, dash));
  if (!first) return std::nullopt;
  if (dash == std::string_view::npos) return PageRange{*first, *first};
  const auto last = ParseNumber(item.substr(dash + 1));
  if (!last || *last < *first) return std::nullopt;
  return PageRange{*first, *last};
}

ResultCode AppendItem(std::string_view item, int32_t page_count, std::vector<int32_t>& indices) {
  const auto range = ParseItem(item);
  if (!range) return NV_BAD_ARGUMENT;
  if (range->last > page_count) return NV_DOC_PAGE_OUT_OF_RANGE;
  // Checked before expanding, so a huge range never grows the list.
  const size_t pages = static_cast<size_t>(range->last) - range->first + 1;
  if (pages > kMostListedPages - indices.size()) return NV_BAD_ARGUMENT;
  // Counted, not compared with `last`, so a range ending at the largest
  // page number cannot step past it.
  for (size_t i = 0; i < pages; ++i) indices.push_back(range->first - 1 + static_cast<int32_t>(i));
  return NV_OK;
}

}  // namespace

ResultCode ParsePageList(std::string_view list, int32_t page_count,
                         std::vector<int32_t>& indices) {
  while (true) {
    const size_t comma = list.find(',');
    const ResultCode item = AppendItem(list.substr(0, comma), page_count, indices);
    if (item != NV_OK || comma == std::string_view::npos) return item;
    list.remove_prefix(comma + 1);
  }
}

}  // namespace nv
