// The print tests run on an X display: the one given, or an Xvfb server of
// their own when none is.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "print_module/spooler.h"

extern char** environ;

namespace {

// Xvfb picks a free display and writes its number to the descriptor.
pid_t StartXvfb() {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return -1;
  const std::string fd = std::to_string(pipe_ends[1]);
  char* argv[] = {const_cast<char*>("Xvfb"), const_cast<char*>("-displayfd"),
                  const_cast<char*>(fd.c_str()), const_cast<char*>("-nolisten"),
                  const_cast<char*>("tcp"), nullptr};
  pid_t server = -1;
  if (posix_spawnp(&server, "Xvfb", nullptr, nullptr, argv, environ) != 0) server = -1;
  close(pipe_ends[1]);
  char number[16] = {};
  const ssize_t got = server > 0 ? read(pipe_ends[0], number, sizeof number - 1) : -1;
  close(pipe_ends[0]);
  if (got <= 0) return -1;
  std::string display(number, static_cast<size_t>(got));
  display.erase(display.find_last_not_of("\n") + 1);
  setenv("DISPLAY", (":" + display).c_str(), 1);
  return server;
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  pid_t own_server = -1;
  if (std::getenv("DISPLAY") == nullptr) own_server = StartXvfb();
  // Without any display the widget tests still run; the X11 ones skip.
  if (std::getenv("DISPLAY") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // The dialog opens on the test queue.
  setenv("PRINTER", nvprinttest::QueueName().c_str(), 1);
  const int result = RUN_ALL_TESTS();
  if (own_server > 0) {
    kill(own_server, SIGTERM);
    waitpid(own_server, nullptr, 0);
  }
  return result;
}
