// Runs code in a forked child process and brings back how it ended, or the
// text it produced under another locale (Linux only: fork).
#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace nvtest {

// The exit code of a child that runs body and then leaves by std::exit with
// body's result (so static objects are destroyed as at a normal exit); -1
// when it did not exit normally.
int ExitCodeOfChild(const std::function<int()>& body);

// ExitCodeOfChild, waiting no longer than `limit`: a child still running
// then is killed, and the answer is kChildKilled.
inline constexpr int kChildKilled = -2;
int ExitCodeOfChildWithin(std::chrono::seconds limit, const std::function<int()>& body);

// A named pipe (FIFO) at path; opening it for reading blocks until a writer
// opens it too.
bool MakeNamedPipe(const std::string& path);

// In the child, LC_ALL and LC_CTYPE are unset, LANG is `lang`, and
// setlocale(LC_ALL, set_locale) was called before `body` runs. The text
// body returned, or "child failed".
std::string InChildWithLocale(const char* lang, const char* set_locale,
                              const std::function<std::string()>& body);

}  // namespace nvtest
