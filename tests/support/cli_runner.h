// Runs the nolvane command-line tool as a user would and captures its output.
#pragma once

#include <string>
#include <vector>

namespace nvtest {

struct CliRun {
  int status = -1;  // exit status
  std::string out;
  std::string err;
};

CliRun RunCli(const std::vector<std::string>& args);

}  // namespace nvtest
