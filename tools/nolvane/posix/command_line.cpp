#include "command_line.h"

namespace cli {

// Linux hands over the bytes as typed; the library checks them as UTF-8.
std::vector<std::string> CommandLineArguments(int argc, char** argv) {
  return std::vector<std::string>(argv + 1, argv + argc);
}

void UseBinaryOutput() {}

}  // namespace cli
