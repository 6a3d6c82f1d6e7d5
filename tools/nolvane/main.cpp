/*
 * Runs one subcommand per process: main takes an optional leading --code, picks the command by
 * exact name and returns what its run function answers as the exit status. The table it searches
 * is filled by CommandRegistrar constructors, so those must have run before main looks a name up.
 * Commands share the helpers here for usage errors, result codes and integer arguments.
 */
#include <cstdio>
#include <cstring>
#include <cstddef>
#include <string>
#include <vector>

#include "command.h"
#include "command_line.h"

namespace cli {

CommandRegistrar::CommandRegistrar(const Command& command) {
  // The cast is legal because the vector behind the const reference is not itself const.
  const_cast<std::vector<Command>&>(Commands()).push_back(command);
}

const std::vector<Command>& Commands() {
  // Built on the first call, so a registrar at namespace scope can run before this file's own
  // globals are initialised.
  static std::vector<Command> commands;
  return commands;
}

int UsageError(const char* command_name) {
  for (const Command& command : Commands()) {
    if (std::strcmp(command.name, command_name) == 0) {
      std::fprintf(stderr, "usage: nolvane [--code] %s %s\n", command.name, command.usage);
    }
  }
  return kExitUsage;
}

int Finish(const Invocation& invocation, const char* export_name, int32_t code,
           const std::vector<CodeMeaning>& meanings) {
  if (invocation.show_code) std::printf("%s returned %d\n", export_name, code);
  // The table goes before the sign test, so a listed code of 1 exits with kExitFailed although it
  // is not negative.
  for (const CodeMeaning& meaning : meanings) {
    if (meaning.code == code) {
      std::fprintf(stderr, "nolvane: %s (%s returned %d)\n", meaning.words, export_name, code);
      return kExitFailed;
    }
  }
  if (code >= 0) return kExitOk;
  std::fprintf(stderr, "nolvane: %s returned %d\n", export_name, code);
  return kExitFailed;
}

bool ParseInt32(const std::string& text, int32_t& value) {
  // The longest plain value, -2147483648, has 11 characters; longer text fails even if it is only
  // zero-padded.
  if (text.empty() || text.size() > 11) return false;
  char* end = nullptr;
  errno = 0;
  const long long parsed = std::strtoll(text.c_str(), &end, 10);
  // When no digits are found, end stays at the start of the text, so "-" fails here too.
  if (errno != 0 || *end != '\0' || parsed < INT32_MIN || parsed > INT32_MAX) return false;
  value = static_cast<int32_t>(parsed);
  return true;
}

namespace {

void PrintHelp() {
  std::printf("usage: nolvane [--code] COMMAND [ARGS]\n\ncommands:\n");
  for (const Command& command : Commands()) {
    std::printf("  %-15s %s\n      %s\n", command.name, command.usage, command.summary);
  }
  std::printf("\n--code prints the raw result code of the library call as well.\n");
}

}  // namespace
}  // namespace cli

int main(int argc, char** argv) {
  cli::UseBinaryOutput();
  const std::vector<std::string> arguments = cli::CommandLineArguments(argc, argv);
  cli::Invocation invocation;
  size_t at = 0;
  if (at < arguments.size() && arguments[at] == "--code") {
    invocation.show_code = true;
    ++at;
  }
  if (at >= arguments.size() || arguments[at] == "--help" || arguments[at] == "help") {
    cli::PrintHelp();
    // Help that was asked for succeeds; a missing command prints the same text but exits with 2.
    return at >= arguments.size() ? cli::kExitUsage : cli::kExitOk;
  }
  const std::string name = arguments[at++];
  invocation.args.assign(arguments.begin() + static_cast<std::ptrdiff_t>(at), arguments.end());
  for (const cli::Command& command : cli::Commands()) {
    if (name == command.name) return command.run(invocation);
  }
  std::fprintf(stderr, "nolvane: unknown command \"%s\" (try nolvane --help)\n", name.c_str());
  return cli::kExitUsage;
}
