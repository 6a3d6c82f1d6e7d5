/*
 * Trims, compares, matches and measures UTF-8 text and converts UTF-16 to it, with no shared
 * state. Case folding touches ASCII letters alone, and the equality, suffix and wildcard tests
 * rest on it. The prefix and repair functions step through text by lead byte, but only the repair
 * checks that a sequence is well formed. Malformed UTF-16 comes back as an empty optional, not as
 * an exception.
 */
#include "core/text.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace vexbed::core {

namespace {

// Bytes from 0x80 up pass through, so multi-byte characters stay intact, and the locale has no
// effect.
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The UTF-16 units of the character a UTF-8 lead byte starts, and its bytes.
std::size_t CharacterBytes(unsigned char lead) {
  // Highest range first, as the tests have no upper bound. A stray continuation byte counts as 1,
  // so a caller still moves forward.
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// Each continuation byte carries six bits: U+20AC becomes E2 82 AC. Surrogates are not rejected
// here, so the caller must do it.
void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

}  // namespace

std::string WithoutTrailingBlanks(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return std::string(text);
}

std::string WithoutSurroundingBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  return WithoutTrailingBlanks(text);
}

// The result is a view into the caller's text, which must outlive it.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
  return text;
}

int CompareIgnoringCase(std::string_view left, std::string_view right) {
  const std::size_t common = std::min(left.size(), right.size());
  for (std::size_t i = 0; i < common; ++i) {
    // Unsigned, so bytes from 0x80 up sort after ASCII even where char is signed.
    const auto l = static_cast<unsigned char>(LowerAscii(left[i]));
    const auto r = static_cast<unsigned char>(LowerAscii(right[i]));
    if (l != r) return l < r ? -1 : 1;
  }
  if (left.size() == right.size()) return 0;
  return left.size() < right.size() ? -1 : 1;
}

bool EqualIgnoringCase(std::string_view left, std::string_view right) {
  return CompareIgnoringCase(left, right) == 0;
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view end) {
  // The size test comes first because the subtraction would wrap round for a longer end.
  return text.size() >= end.size() && EqualIgnoringCase(text.substr(text.size() - end.size()), end);
}

bool WildcardMatchIgnoringCase(std::string_view pattern, std::string_view name) {
  if (pattern.empty()) return name.empty();
  if (pattern.front() == '*') {
    // Tries each length for the star, from none to the whole name: "*.pdf" meets "A.PDF" at skip
    // 1.
    for (std::size_t skip = 0; skip <= name.size(); ++skip) {
      if (WildcardMatchIgnoringCase(pattern.substr(1), name.substr(skip))) return true;
    }
    return false;
  }
  if (name.empty()) return false;
  if (pattern.front() != '?' && LowerAscii(pattern.front()) != LowerAscii(name.front())) return false;
  return WildcardMatchIgnoringCase(pattern.substr(1), name.substr(1));
}

std::string Utf16Prefix(std::string_view utf8, std::size_t units) {
  std::size_t at = 0;
  std::size_t used = 0;
  while (at < utf8.size()) {
    const std::size_t bytes = CharacterBytes(static_cast<unsigned char>(utf8[at]));
    const std::size_t needed = bytes == 4 ? 2 : 1;  // beyond the BMP: a surrogate pair
    // A surrogate pair is never split: with one unit left, a four-byte character is left out
    // whole.
    if (used + needed > units) break;
    used += needed;
    at = std::min(utf8.size(), at + bytes);
  }
  return std::string(utf8.substr(0, at));
}

std::optional<long long> WholeNumber(std::string_view text) {
  text = Trimmed(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so the end check turns down "12a".
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string ReplacingInvalidUtf8(std::string_view text) {
  static constexpr char kReplacement[] = "\xEF\xBF\xBD";
  std::string out;
  std::size_t at = 0;
  while (at < text.size()) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // 0 marks a byte that cannot start a sequence: a continuation byte, C0 or C1 (overlong), or
    // one above F4.
    const std::size_t bytes = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xF4 ? CharacterBytes(lead) : 0;
    bool valid = bytes > 0 && at + bytes <= text.size();
    for (std::size_t i = 1; valid && i < bytes; ++i) valid = (static_cast<unsigned char>(text[at + i]) & 0xC0) == 0x80;
    // No overlong three- or four-byte forms, no surrogates, nothing past U+10FFFF.
    if (valid && bytes >= 3) {
      const auto second = static_cast<unsigned char>(text[at + 1]);
      valid = !(lead == 0xE0 && second < 0xA0) && !(lead == 0xED && second >= 0xA0) &&
              !(lead == 0xF0 && second < 0x90) && !(lead == 0xF4 && second >= 0x90);
    }
    if (!valid) {
      out += kReplacement;
      // One byte only, so the next is judged afresh: E2 82 41 gives two replacements, then "A".
      ++at;
      continue;
    }
    out.append(text.substr(at, bytes));
    at += bytes;
  }
  return out;
}

std::optional<std::string> Utf8FromUtf16(std::u16string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    if (unit >= 0xDC00 && unit <= 0xDFFF) return std::nullopt;
    if (unit < 0xD800 || unit > 0xDBFF) {
      AppendUtf8(out, unit);
      continue;
    }
    if (i + 1 == text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF) return std::nullopt;
    // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
    ++i;
  }
  return out;
}

}  // namespace vexbed::core
