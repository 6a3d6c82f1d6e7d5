// The system's "ANSI" text: the code page of Windows, the code set of the
// environment's locale on POSIX. Bookmark titles may be listed in it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace nv {

// The name of that code set or code page (the process's setlocale does not
// change it).
std::string EnvironmentCodeSet();

// Converts UTF-16 text into it; every character it lacks becomes "?".
class EnvironmentTextEncoder {
 public:
  EnvironmentTextEncoder();  // throws when there is no converter
  ~EnvironmentTextEncoder();
  EnvironmentTextEncoder(const EnvironmentTextEncoder&) = delete;
  EnvironmentTextEncoder& operator=(const EnvironmentTextEncoder&) = delete;

  std::string Encode(std::u16string_view text);

 private:
  struct Converter;
  std::unique_ptr<Converter> converter_;
};

}  // namespace nv
