// Conversions of bookmark titles, which are listed even when their text is
// damaged: what cannot be represented is replaced, never refused.
#pragma once

#include <string>
#include <string_view>

#include "frame/handle_owners.h"
#include "frame/unicode.h"

namespace nv {

// The code set of the locale the environment names (LC_ALL, LC_CTYPE, LANG),
// the counterpart of a system code page: what the process passed to
// setlocale does not change it. ASCII when the environment names no
// installed locale, as the C locale would be.
std::string EnvironmentCodeSet();

// Converts UTF-16 text into the environment's code set; every character the
// code set lacks becomes "?".
class EnvironmentTextEncoder {
 public:
  EnvironmentTextEncoder();  // throws when the code set has no converter
  EnvironmentTextEncoder(const EnvironmentTextEncoder&) = delete;
  EnvironmentTextEncoder& operator=(const EnvironmentTextEncoder&) = delete;

  std::string Encode(std::u16string_view text);

 private:
  ScopedIconv converter_;
};

}  // namespace nv
