// Subcommands register themselves here, one file per group of exports, so a
// new export adds a file rather than editing a central switch.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace cli {

struct Invocation {
  std::vector<std::string> args;  // after the subcommand's name
  bool show_code = false;         // --code: print the raw result code too
};

struct Command {
  const char* name;
  const char* usage;    // arguments, as shown in the help
  const char* summary;  // one line for people
  int (*run)(const Invocation&);
};

struct CodeMeaning {
  int32_t code;
  const char* words;
};

// Exit statuses: success, an export's failure, a wrong command line.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

struct CommandRegistrar {
  explicit CommandRegistrar(const Command& command);
};

const std::vector<Command>& Commands();

// Prints the usage line of the named command and answers kExitUsage.
int UsageError(const char* command_name);

// The common ending of a command: a failure code is explained on stderr in
// words from the table (or as a bare number); --code prints the raw code.
// Answers the exit status. Codes of 0 and above are success unless the
// table names them.
int Finish(const Invocation& invocation, const char* export_name, int32_t code,
           const std::vector<CodeMeaning>& meanings);

// A decimal integer argument in the 32-bit range, or false.
bool ParseInt32(const std::string& text, int32_t& value);

}  // namespace cli
