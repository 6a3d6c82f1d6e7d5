/*
 * Converts text between UTF-8 and UTF-16 in both directions and tests bytes for well-formed UTF-8.
 * On the UTF-8 side, a single validator measures the sequence at a position, and both the check
 * and the decoder advance by the length it returns, stopping at the first 0. On the UTF-16 side,
 * one loop joins surrogate pairs into code points and hands them to the encoder; a flag decides
 * what an unpaired surrogate does. The functions share no state.
 */
#include "base/unicode.h"

#include <cstdint>

namespace nv {
namespace {

bool IsContinuation(uint8_t byte) { return (byte & 0xC0) == 0x80; }

// Length of the well-formed sequence starting at bytes[at], or 0. The second
// byte's range depends on the lead byte; that is what excludes overlong
// forms, surrogates and values above U+10FFFF.
size_t SequenceLength(std::string_view bytes, size_t at) {
  const auto lead = static_cast<uint8_t>(bytes[at]);
  if (lead < 0x80) return 1;
  size_t length = 0;
  uint8_t second_min = 0x80, second_max = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    // With the full range, E0 9F BF would pass as U+07FF, which fits in two bytes, and ED A0 80 as
    // the surrogate U+D800.
    if (lead == 0xE0) second_min = 0xA0;
    if (lead == 0xED) second_max = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) second_min = 0x90;
    if (lead == 0xF4) second_max = 0x8F;
  } else {
    return 0;
  }
  // Tested before any later byte is read, so a sequence cut off by the end of the text is refused,
  // not overrun.
  if (bytes.size() - at < length) return 0;
  const auto second = static_cast<uint8_t>(bytes[at + 1]);
  if (second < second_min || second > second_max) return 0;
  for (size_t i = 2; i < length; ++i) {
    if (!IsContinuation(static_cast<uint8_t>(bytes[at + i]))) return 0;
  }
  return length;
}

// Checks nothing itself: length must be the nonzero answer of SequenceLength for the same
// position. E2 82 AC gives 2, then 0x82, then 0x20AC.
char32_t DecodeSequence(std::string_view bytes, size_t at, size_t length) {
  static constexpr uint8_t kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  char32_t value = static_cast<uint8_t>(bytes[at]) & kLeadMask[length];
  for (size_t i = 1; i < length; ++i) {
    value = (value << 6) | (static_cast<uint8_t>(bytes[at + i]) & 0x3F);
  }
  return value;
}

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

constexpr char32_t kReplacementCharacter = 0xFFFD;

}  // namespace

bool IsStrictUtf8(std::string_view bytes) {
  for (size_t at = 0; at < bytes.size();) {
    const size_t length = SequenceLength(bytes, at);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

namespace {

// The one walk over UTF-16 text; an unpaired surrogate either refuses the
// whole text or becomes U+FFFD.
std::optional<std::string> Utf16ToUtf8(std::u16string_view text, bool replace_unpaired) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    // The pair D83D DE00 becomes 0x10000 + 0xF400 + 0x200 = U+1F600. A high surrogate at the very
    // end counts as unpaired.
    if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      const char16_t low = text[++i];
      AppendUtf8(out, 0x10000 + ((char32_t{unit} - 0xD800) << 10) + (low - 0xDC00));
    } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
      if (!replace_unpaired) return std::nullopt;
      AppendUtf8(out, kReplacementCharacter);
    } else {
      AppendUtf8(out, unit);
    }
  }
  return out;
}

}  // namespace

std::optional<std::string> Utf16ToUtf8(std::u16string_view text) {
  return Utf16ToUtf8(text, false);
}

// The dereference holds because the walk returns nothing only when replacement is off.
std::string Utf16ToUtf8Lenient(std::u16string_view text) { return *Utf16ToUtf8(text, true); }

std::optional<std::u16string> Utf8ToUtf16(std::string_view bytes) {
  std::u16string out;
  // Enough for the whole result, since no sequence yields more UTF-16 units than it has bytes.
  out.reserve(bytes.size());
  for (size_t at = 0; at < bytes.size();) {
    const size_t length = SequenceLength(bytes, at);
    if (length == 0) return std::nullopt;
    const char32_t cp = DecodeSequence(bytes, at, length);
    at += length;
    if (cp < 0x10000) {
      out += static_cast<char16_t>(cp);
    } else {
      // U+1F600 leaves 0xF600, split into 0x3D and 0x200: D83D DE00.
      out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
    }
  }
  return out;
}

}  // namespace nv
