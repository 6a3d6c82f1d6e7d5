// PDFium answers text such as metadata values and bookmark titles as UTF-16LE
// bytes with a two-byte terminator, after a first call that asks for the
// size. Reading such an answer safely means checking every count it gives.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace nv {

// Fills a buffer of buffer_length bytes and answers the byte count PDFium
// reports; the first call is (nullptr, 0).
using Utf16Getter = std::function<unsigned long(void* buffer, unsigned long buffer_length)>;

// The text of an answer of `size` bytes (already asked for), without its
// terminator; nothing when the size is odd or below 2, when the second call
// answers a different size, or when the last unit is not zero.
std::optional<std::u16string> FetchUtf16(unsigned long size, const Utf16Getter& get);

}  // namespace nv
