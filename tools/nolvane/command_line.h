// The program's arguments as UTF-8 text, and its output as the bytes the
// library answers, whatever the system's own conventions.
#pragma once

#include <string>
#include <vector>

namespace cli {

// Everything after the program's name.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

// Standard output and error pass bytes unchanged (no "\n" to "\r\n").
void UseBinaryOutput();

}  // namespace cli
