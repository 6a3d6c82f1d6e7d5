/*
 * Checks by table how text becomes a positive int32_t and how blanks are cut from the ends of a
 * text. Each test walks its rows and compares the function's answer with the expected one, with
 * std::nullopt standing for refused text.
 */
#include "base/decimal.h"

#include <gtest/gtest.h>

namespace nv {
namespace {

using namespace std::string_view_literals;

TEST(Decimal, PositiveDecimalTable) {
  struct Case {
    const char* name;
    std::string_view text;
    std::optional<int32_t> value;
  };
  // Length and value are limited separately: "0000000001" has ten characters and gives 1, while
  // "00000000001" has eleven and is refused. The sv suffix keeps the NUL in the text; a plain
  // literal would end there and read as a valid "1".
  const Case cases[] = {
      {"one", "1", 1},
      {"leading zeros", "007", 7},
      {"largest", "2147483647", 2147483647},
      {"ten digits with zeros", "0000000001", 1},
      {"one past the largest", "2147483648", std::nullopt},
      {"ten nines", "9999999999", std::nullopt},
      {"eleven digits", "00000000001", std::nullopt},
      {"zero", "0", std::nullopt},
      {"zeros", "0000", std::nullopt},
      {"empty", "", std::nullopt},
      {"plus sign", "+1", std::nullopt},
      {"minus sign", "-1", std::nullopt},
      {"blank before", " 1", std::nullopt},
      {"blank inside", "1 2", std::nullopt},
      {"letter after", "07a", std::nullopt},
      {"NUL inside", "1\0"sv, std::nullopt},
      {"byte above ASCII", "1\xB9", std::nullopt},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ParsePositiveDecimal(row.text), row.value);
  }
}

TEST(Decimal, TrimBlanksTable) {
  struct Case {
    const char* name;
    std::string_view text;
    std::string_view trimmed;
  };
  // Only spaces and tabs count as blanks, so the newline and carriage return stay.
  const Case cases[] = {
      {"nothing to trim", "12", "12"},
      {"spaces and tabs both sides", " \t 12\t ", "12"},
      {"inner blanks stay", " 1 2 ", "1 2"},
      {"only blanks", " \t\t ", ""},
      {"empty", "", ""},
      {"other white space stays", "\n1\r", "\n1\r"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(TrimBlanks(row.text), row.trimmed);
  }
}

}  // namespace
}  // namespace nv
