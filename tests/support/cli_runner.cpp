/*
 * Builds one quoted shell command, sends its two output streams to separate files and reads them
 * back once the command has ended.
 */
#include "support/cli_runner.h"

#include <sys/wait.h>

#include <cstdlib>

#include "samples/shell_command.h"
#include "samples/temp_folder.h"

namespace nvtest {

CliRun RunCli(const std::vector<std::string>& args) {
  TempFolder capture;
  std::string command = ShellQuote(NOLVANE_CLI);
  for (const std::string& arg : args) command += " " + ShellQuote(arg);
  const std::string out = capture.File("out"), err = capture.File("err");
  command += " >" + ShellQuote(out) + " 2>" + ShellQuote(err);
  const int raw = std::system(command.c_str());
  CliRun run;
  // std::system returns a wait status, which has to be unpacked to get the exit code.
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = ReadFile(out);
  run.err = ReadFile(err);
  return run;
}

}  // namespace nvtest
