// The program's arguments as UTF-8 text, whatever the system hands over.
#pragma once

#include <string>
#include <vector>

namespace cli {

// Everything after the program's name.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

}  // namespace cli
