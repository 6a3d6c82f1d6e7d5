// The grammar of the NV_ExtractTest command text, as one table.
#include <gtest/gtest.h>

#include "render/extract_command.h"

namespace {

// The defaults let a refused row stop after its third value, since the parsed fields are compared
// only for rows that parse.
struct GrammarCase {
  const char* name;
  std::string_view command;
  bool parses;
  std::string_view pdf = {};
  int32_t page = 0;
  std::string_view jpg = {};
  int32_t width = 0;
  int32_t quality = 0;
};

// Numbers are one to ten digits with a value from 1 to 2147483647. Length and value are separate
// rules: 00000000001 is refused for its eleven digits although it equals 1, and 2147483648 for its
// value although it has ten. Only the grammar is tested here: a width of 2147483647 parses, while
// the export refuses anything above 20000.
TEST(ExtractCommand, GrammarTable) {
  const GrammarCase cases[] = {
      {"five fields", "in.pdf|5|out.jpg|1400|88", true, "in.pdf", 5, "out.jpg", 1400, 88},
      {"paths with blanks and non-ASCII", "a b/\xC3\xA9.pdf|1| c.jpg |1|1", true,
       "a b/\xC3\xA9.pdf", 1, " c.jpg ", 1, 1},
      {"leading zeros: 0001 reads as 1", "a|0001|b|0001|0001", true, "a", 1, "b", 1, 1},
      {"ten digits, the largest value", "a|2147483647|b|2147483647|2147483647", true, "a",
       2147483647, "b", 2147483647, 2147483647},
      {"empty field (two bars in a row)", "a||b|1|1", false},
      {"empty first field", "|1|b|1|1", false},
      {"empty path field", "a|1||1|1", false},
      {"empty last field", "a|1|b|1|", false},
      {"four fields", "a|1|b|1", false},
      {"one field", "a", false},
      {"fifth field holding a bar", "a|1|b|1400|88|x", false},
      {"fifth field ending in a bar", "a|1|b|1400|88|", false},
      {"plus sign", "a|+1|b|1|1", false},
      {"minus sign", "a|-1|b|1|1", false},
      {"leading space", "a| 1|b|1|1", false},
      {"trailing space", "a|1|b|1|1 ", false},
      {"tab", "a|1|b|\t1|1", false},
      {"decimal point 1.0", "a|1|b|1.0|1", false},
      {"zero", "a|1|b|1|0", false},
      {"all zeros", "a|00|b|1|1", false},
      {"eleven digits", "a|1|b|00000000001|1", false},
      {"beyond 32 bits", "a|2147483648|b|1|1", false},
      {"hexadecimal", "a|0x1|b|1|1", false},
      {"letters", "a|one|b|1|1", false},
  };
  for (const GrammarCase& row : cases) {
    SCOPED_TRACE(row.name);
    const auto parsed = nv::ParseExtractCommand(row.command);
    // Stops the test on a mismatch, because the lines below read the parsed value and need it to
    // exist.
    ASSERT_EQ(parsed.has_value(), row.parses);
    if (!row.parses) continue;
    EXPECT_EQ(parsed->pdf_path, row.pdf);
    EXPECT_EQ(parsed->page, row.page);
    EXPECT_EQ(parsed->jpg_path, row.jpg);
    EXPECT_EQ(parsed->width, row.width);
    EXPECT_EQ(parsed->quality, row.quality);
  }
}

// The parsed paths point into the command text instead of owning a copy, so that text must outlive
// the result.
TEST(ExtractCommand, PathsAreRangesInsideTheText) {
  const std::string_view command = "first.pdf|2|second.jpg|10|20";
  const auto parsed = nv::ParseExtractCommand(command);
  ASSERT_TRUE(parsed.has_value());
  EXPECT_EQ(parsed->pdf_path.data(), command.data());
  // "first.pdf" is 9 bytes and "|2|" is 3, so the second path starts at offset 12.
  EXPECT_EQ(parsed->jpg_path.data(), command.data() + 12);
}

}  // namespace
