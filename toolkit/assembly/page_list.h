// The page-list syntax of NV_SavePDFPages: items separated by ",", each a
// number or a range "a-b", every number 1 to 10 digits with spaces and tabs
// allowed around it. "3,1,2" and "2,2,2" name pages in that order, repeats
// kept.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "frame/call_frame.h"

namespace nv {

// A list never names more pages than this in all.
inline constexpr size_t kMostListedPages = 100000;

// Appends the 0-based index of every page the list names, in list order.
// NV_OK; NV_BAD_ARGUMENT for a list that does not parse or names too many pages;
// NV_DOC_PAGE_OUT_OF_RANGE for a page past page_count. Items are read one by one, so
// the answer is that of the first item that fails.
ResultCode ParsePageList(std::string_view list, int32_t page_count,
                         std::vector<int32_t>& indices);

}  // namespace nv
