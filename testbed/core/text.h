// Text helpers of the test-bed core. Every text is UTF-8 in a std::string;
// names are compared ignoring the case of ASCII letters, as the sample names
// are ASCII. Lengths that the windows limit count UTF-16 units, as the
// toolkits' text controls do.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vexbed::core {

std::string WithoutTrailingBlanks(std::string_view text);
// Without leading and trailing blanks (the space character only).
std::string WithoutSurroundingBlanks(std::string_view text);
// Without leading and trailing white space (blanks, tabs, CR, LF, FF, VT).
std::string_view Trimmed(std::string_view text);

// <0, 0, >0 as `left` sorts before, with or after `right`, ignoring case.
int CompareIgnoringCase(std::string_view left, std::string_view right);
bool EqualIgnoringCase(std::string_view left, std::string_view right);
bool EndsWithIgnoringCase(std::string_view text, std::string_view end);

// Whether `name` matches `pattern`, in which "*" stands for any run of
// characters and "?" for one byte.
bool WildcardMatchIgnoringCase(std::string_view pattern, std::string_view name);

// The longest start of `utf8` of at most `units` UTF-16 units, cut between
// characters.
std::string Utf16Prefix(std::string_view utf8, std::size_t units);

// A whole decimal number with an optional sign, white space around it
// allowed; none when the text is anything else or out of range.
std::optional<long long> WholeNumber(std::string_view text);

// `text` with every byte that does not start or continue a valid UTF-8
// sequence replaced by U+FFFD.
std::string ReplacingInvalidUtf8(std::string_view text);

// UTF-16 as UTF-8; none when it holds an unpaired surrogate.
std::optional<std::string> Utf8FromUtf16(std::u16string_view text);

}  // namespace vexbed::core
