// Strict conversions between UTF-8 (what callers pass) and UTF-16 (what
// PDFium answers with). Both refuse malformed input instead of repairing it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nv {

// Well-formed UTF-8 as the Unicode standard defines it: no stray
// continuation bytes, truncated or overlong sequences, encoded surrogates,
// values above U+10FFFF, or the bytes C0, C1 and F5 to FF.
bool IsStrictUtf8(std::string_view bytes);

// UTF-16 to UTF-8; nothing when the text holds an unpaired surrogate.
std::optional<std::string> Utf16ToUtf8(std::u16string_view text);

// UTF-16 to UTF-8 for text that is listed even when damaged: an unpaired
// surrogate becomes U+FFFD.
std::string Utf16ToUtf8Lenient(std::u16string_view text);

// UTF-8 to UTF-16; nothing when the bytes are not strict UTF-8.
std::optional<std::u16string> Utf8ToUtf16(std::string_view bytes);

// One code point to UTF-8, appended; the caller guarantees a valid scalar.
void AppendUtf8(std::string& out, char32_t code_point);

}  // namespace nv
