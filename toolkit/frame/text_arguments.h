// How text arguments are measured and how path arguments are accepted.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace nv {

// Byte limits of the text arguments; a text of 0 bytes or above its limit is
// a bad argument.
inline constexpr size_t kPathLimit = 32767;
inline constexpr size_t kPageListLimit = 32767;
inline constexpr size_t kPathListLimit = 1048576;
inline constexpr size_t kCommandLimit = 65568;
inline constexpr size_t kFieldNameLimit = 12;
inline constexpr size_t kSearchTermLimit = 4096;

// The bytes of a NUL-terminated text of 1 to limit bytes; never reads more
// than limit + 1 bytes, so an over-long or unterminated-looking argument is
// recognised without running through the caller's memory.
std::optional<std::string_view> MeasureText(const char* text, size_t limit);

// A path argument: 1 to 32767 bytes, no "|" (it separates list and command
// fields), strict UTF-8. Linux file names are bytes, so the accepted path is
// the same bytes, returned NUL-terminated for the file calls.
std::optional<std::string> Utf8PathArgument(std::string_view bytes);

// MeasureText with the path limit, then Utf8PathArgument.
std::optional<std::string> PathArgument(const char* text);

// A path argument that is also an output: it must not end in "\" or "/",
// which would name a folder rather than a file.
std::optional<std::string> OutputPathArgument(const char* text);

}  // namespace nv
