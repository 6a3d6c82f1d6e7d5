#include "platform/ansi_text.h"

#include <windows.h>

#include <climits>
#include <stdexcept>

namespace nv {

// The code page is a system setting; there is nothing to hold open.
struct EnvironmentTextEncoder::Converter {};

std::string EnvironmentCodeSet() { return "CP" + std::to_string(GetACP()); }

EnvironmentTextEncoder::EnvironmentTextEncoder() = default;
EnvironmentTextEncoder::~EnvironmentTextEncoder() = default;

// Flags 0 and no default character given: what the code page lacks, an
// unpaired surrogate included, becomes the code page's default, "?".
std::string EnvironmentTextEncoder::Encode(std::u16string_view text) {
  if (text.empty()) return {};
  if (text.size() > INT_MAX) throw std::length_error("title too long");
  const auto* wide = reinterpret_cast<const wchar_t*>(text.data());
  const int length = static_cast<int>(text.size());
  const int needed = WideCharToMultiByte(CP_ACP, 0, wide, length, nullptr, 0, nullptr, nullptr);
  if (needed == 0) throw std::runtime_error("title conversion failed");
  std::string out(static_cast<size_t>(needed), '\0');
  if (WideCharToMultiByte(CP_ACP, 0, wide, length, out.data(), needed, nullptr, nullptr) !=
      needed) {
    throw std::runtime_error("title conversion failed");
  }
  return out;
}

}  // namespace nv
