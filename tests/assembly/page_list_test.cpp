// The page-list grammar as one table: every valid and invalid form, with the
// pages each valid list names.
#include "assembly/page_list.h"

#include <climits>

#include <gtest/gtest.h>

namespace nv {
namespace {

// List entries count pages from 1 and the parser answers indices from 0, so each number drops by
// one while order and repeats stay: {3, 1, 2} becomes {2, 0, 1}.
std::vector<int32_t> Indices(std::initializer_list<int32_t> pages) {
  std::vector<int32_t> indices;
  for (const int32_t page : pages) indices.push_back(page - 1);
  return indices;
}

std::vector<int32_t> Range(int32_t first, int32_t last) {
  std::vector<int32_t> indices;
  // The counter is 64 bits wide because an int32_t one would overflow on the step past a last page
  // of INT32_MAX; page - 1 still fits in 32 bits for page numbers from 1 up.
  for (int64_t page = first; page <= last; ++page) indices.push_back(static_cast<int32_t>(page - 1));
  return indices;
}

TEST(PageList, GrammarTable) {
  struct Case {
    const char* name;
    std::string_view list;
    int32_t page_count;
    ResultCode result;
    // Failing rows leave this empty and it is not compared there, so the table makes no promise
    // about the vector after a refused list.
    std::vector<int32_t> indices;  // when the list parses
  };
  // Two codes split the failures: NV_DOC_PAGE_OUT_OF_RANGE is for a well-formed number the
  // document lacks, NV_BAD_ARGUMENT for syntax and limits. With 5 pages, 2147483647 is out of
  // range, while 2147483648 no longer fits an int32_t and is a bad argument. "1-100000,1" asks for
  // 100001 pages and is a bad argument too, although the document has each page it names.
  const Case cases[] = {
      {"one page", "1", 5, NV_OK, Indices({1})},
      {"pages and a range", "1,3-5", 5, NV_OK, Indices({1, 3, 4, 5})},
      {"listed order kept", "3,1,2", 3, NV_OK, Indices({3, 1, 2})},
      {"repeats kept", "2,2,2", 3, NV_OK, Indices({2, 2, 2})},
      {"range", "1-3", 3, NV_OK, Indices({1, 2, 3})},
      {"range of one page", "3-3", 3, NV_OK, Indices({3})},
      {"leading zeros", "007", 7, NV_OK, Indices({7})},
      {"blanks around every number", " 1 - 2 ,\t4", 5, NV_OK, Indices({1, 2, 4})},
      {"tabs and spaces both sides", "\t 2\t", 5, NV_OK, Indices({2})},
      {"last page", "5", 5, NV_OK, Indices({5})},
      {"largest page number of the largest document", "2147483647", INT32_MAX, NV_OK,
       Indices({INT32_MAX})},
      {"range ending at the largest page number", "2147483646-2147483647", INT32_MAX, NV_OK,
       Indices({INT32_MAX - 1, INT32_MAX})},
      {"exactly the most pages", "1-100000", 100000, NV_OK, Range(1, 100000)},
      {"most pages in two items", "1-99999,7", 100000, NV_OK, [] {
         // 99999 pages and one more make exactly 100000, the largest count accepted; page 7 goes
         // in as index 6.
         auto all = Range(1, 99999);
         all.push_back(6);
         return all;
       }()},
      {"reversed range", "3-1", 5, NV_BAD_ARGUMENT, {}},
      {"blank inside a number", "1 2", 20, NV_BAD_ARGUMENT, {}},
      {"two blanks inside a number", "5  0", 60, NV_BAD_ARGUMENT, {}},
      {"lone comma", ",", 5, NV_BAD_ARGUMENT, {}},
      {"trailing comma", "1,", 5, NV_BAD_ARGUMENT, {}},
      {"leading comma", ",1", 5, NV_BAD_ARGUMENT, {}},
      {"empty item", "1,,2", 5, NV_BAD_ARGUMENT, {}},
      {"only blanks", "  ", 5, NV_BAD_ARGUMENT, {}},
      {"missing first number", "-2", 5, NV_BAD_ARGUMENT, {}},
      {"missing second number", "2-", 5, NV_BAD_ARGUMENT, {}},
      {"two dashes", "1-2-3", 5, NV_BAD_ARGUMENT, {}},
      {"plus sign", "+1", 5, NV_BAD_ARGUMENT, {}},
      {"zero", "0", 5, NV_BAD_ARGUMENT, {}},
      {"zero in a range", "0-2", 5, NV_BAD_ARGUMENT, {}},
      {"letter", "a", 5, NV_BAD_ARGUMENT, {}},
      {"digits then a letter", "07a", 7, NV_BAD_ARGUMENT, {}},
      {"newline is not a blank", "1\n", 5, NV_BAD_ARGUMENT, {}},
      {"eleven digits", "00000000001", 5, NV_BAD_ARGUMENT, {}},
      {"one past the largest number", "2147483648", 5, NV_BAD_ARGUMENT, {}},
      {"largest number past the end", "2147483647", 5, NV_DOC_PAGE_OUT_OF_RANGE, {}},
      {"page past the end", "6", 5, NV_DOC_PAGE_OUT_OF_RANGE, {}},
      {"range past the end", "1-6", 5, NV_DOC_PAGE_OUT_OF_RANGE, {}},
      {"no pages at all", "1", 0, NV_DOC_PAGE_OUT_OF_RANGE, {}},
      {"one page too many", "1-100000,1", 100000, NV_BAD_ARGUMENT, {}},
      {"huge range refused before expanding", "1-2147483647", 2147483647, NV_BAD_ARGUMENT, {}},
      {"first failing item decides: range", "9,x", 5, NV_DOC_PAGE_OUT_OF_RANGE, {}},
      {"first failing item decides: syntax", "x,9", 5, NV_BAD_ARGUMENT, {}},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    // A new vector for each row keeps the indices of one list out of the next comparison.
    std::vector<int32_t> indices;
    EXPECT_EQ(ParsePageList(row.list, row.page_count, indices), row.result);
    if (row.result == NV_OK) {
      EXPECT_EQ(indices, row.indices);
    }
  }
}

}  // namespace
}  // namespace nv
