// Running the peer tools the tests and benchmarks compare against.
#pragma once

#include <optional>
#include <string>

namespace nvtest {

// The text as one single-quoted shell word, whatever bytes it holds.
std::string ShellQuote(const std::string& text);

// Standard output of a shell command (its stderr dropped); nothing when the
// command fails.
std::optional<std::string> CommandOutput(const std::string& command);

// Whether a shell command succeeds, its output dropped.
bool CommandSucceeds(const std::string& command);

}  // namespace nvtest
