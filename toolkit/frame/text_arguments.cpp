/*
 * Narrows a caller's C string in steps, first length, then path content, then output form; a
 * nullopt from one step ends the chain.
 */
#include "frame/text_arguments.h"

#include <cstring>

#include "base/unicode.h"

namespace nv {

std::optional<std::string_view> MeasureText(const char* text, size_t limit) {
  if (text == nullptr) return std::nullopt;
  // The extra byte tells a full text from an over-long one: with limit 12, a 13-byte text measures
  // 13 and is refused.
  const size_t length = strnlen(text, limit + 1);
  if (length == 0 || length > limit) return std::nullopt;
  return std::string_view(text, length);
}

std::optional<std::string> Utf8PathArgument(std::string_view bytes) {
  if (bytes.empty() || bytes.size() > kPathLimit) return std::nullopt;
  if (bytes.find('|') != std::string_view::npos) return std::nullopt;
  if (!IsStrictUtf8(bytes)) return std::nullopt;
  return std::string(bytes);
}

std::optional<std::string> PathArgument(const char* text) {
  const auto bytes = MeasureText(text, kPathLimit);
  if (!bytes) return std::nullopt;
  return Utf8PathArgument(*bytes);
}

std::optional<std::string> OutputPathArgument(const char* text) {
  auto path = PathArgument(text);
  // An accepted path has at least one byte, so back() is defined.
  if (!path || path->back() == '/' || path->back() == '\\') return std::nullopt;
  return path;
}

}  // namespace nv
