#include "base/decimal.h"

#include <limits>

namespace nv {
namespace {

constexpr size_t kMostDigits = 10;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::string_view TrimBlanks(std::string_view bytes) {
  while (!bytes.empty() && IsBlank(bytes.front())) bytes.remove_prefix(1);
  while (!bytes.empty() && IsBlank(bytes.back())) bytes.remove_suffix(1);
  return bytes;
}

std::optional<int32_t> ParsePositiveDecimal(std::string_view bytes) {
  if (bytes.empty() || bytes.size() > kMostDigits) return std::nullopt;
  // Ten digits fit in 64 bits, so the value is checked once at the end.
  int64_t value = 0;
  for (const char c : bytes) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value < 1 || value > std::numeric_limits<int32_t>::max()) return std::nullopt;
  return static_cast<int32_t>(value);
}

}  // namespace nv
