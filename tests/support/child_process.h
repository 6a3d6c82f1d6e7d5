// Runs code in a forked child process whose environment names another
// locale, and brings back the text it produced (Linux only: fork).
#pragma once

#include <functional>
#include <string>

namespace nvtest {

// In the child, LC_ALL and LC_CTYPE are unset, LANG is `lang`, and
// setlocale(LC_ALL, set_locale) was called before `body` runs. The text
// body returned, or "child failed".
std::string InChildWithLocale(const char* lang, const char* set_locale,
                              const std::function<std::string()>& body);

}  // namespace nvtest
