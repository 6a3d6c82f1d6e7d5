// Reading the numbers of list and command arguments: small pure functions
// over byte ranges, shared by every subsystem that parses caller text.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace nv {

// The range without its leading and trailing spaces and tabs; empty when
// nothing else is left. No other byte counts as blank.
std::string_view TrimBlanks(std::string_view bytes);

// A positive decimal number: 1 to 10 bytes, all of them ASCII digits, value
// 1 to 2147483647. Leading zeros are accepted ("007" is 7); a sign, a blank
// or any other byte refuses the whole range.
std::optional<int32_t> ParsePositiveDecimal(std::string_view bytes);

}  // namespace nv
