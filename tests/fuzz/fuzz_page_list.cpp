// The page-list grammar: for any list and page count, an accepted list names
// only pages inside the document and never more than the list limit; a
// refused list adds nothing past what the items before the failure named.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "assembly/page_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  int32_t page_count;
  std::memcpy(&page_count, data, sizeof page_count);
  page_count &= 0x7FFFFFFF;
  const std::string_view list(reinterpret_cast<const char*>(data + 4), size - 4);
  std::vector<int32_t> indices;
  const nv::ResultCode result = nv::ParsePageList(list, page_count, indices);
  if (result != NV_OK && result != NV_BAD_ARGUMENT && result != NV_DOC_PAGE_OUT_OF_RANGE) {
    std::abort();
  }
  if (indices.size() > nv::kMostListedPages) std::abort();
  for (const int32_t index : indices) {
    if (index < 0 || index >= page_count) std::abort();
  }
  if (result == NV_OK && indices.empty()) std::abort();
  return 0;
}
