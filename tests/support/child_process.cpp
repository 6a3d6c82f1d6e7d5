/*
 * Forks the test process, runs a callback in the child and turns the way the child ended into a
 * plain value for the parent. Exit codes come from the wait status, while text travels through a
 * pipe that the parent drains before it reaps the child.
 */
#include "support/child_process.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <clocale>
#include <csignal>
#include <cstdlib>
#include <thread>

namespace nvtest {

int ExitCodeOfChild(const std::function<int()>& body) {
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) std::exit(body());
  int status = 0;
  if (waitpid(child, &status, 0) != child) return -1;
  // Only the low eight bits of body's result survive, so 256 reads as 0. A child ended by a signal
  // gives -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int ExitCodeOfChildWithin(std::chrono::seconds limit, const std::function<int()>& body) {
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) std::exit(body());
  const auto give_up = std::chrono::steady_clock::now() + limit;
  int status = 0;
  // With WNOHANG, waitpid answers 0 as long as the child is still running.
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > give_up) {
      kill(child, SIGKILL);
      // Reaps the killed child, which would otherwise stay behind as a zombie.
      waitpid(child, &status, 0);
      return kChildKilled;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool MakeNamedPipe(const std::string& path) { return mkfifo(path.c_str(), 0600) == 0; }

std::string InChildWithLocale(const char* lang, const char* set_locale,
                              const std::function<std::string()>& body) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return "pipe failed";
  const pid_t child = fork();
  if (child == 0) {
    close(pipe_ends[0]);
    unsetenv("LC_ALL");
    unsetenv("LC_CTYPE");
    setenv("LANG", lang, 1);
    std::setlocale(LC_ALL, set_locale);
    const std::string out = body();
    const bool written = write(pipe_ends[1], out.data(), out.size()) ==
                         static_cast<ssize_t>(out.size());
    _exit(written ? 0 : 1);
  }
  // The read loop sees end of file only once every write end is closed, the parent's own included.
  close(pipe_ends[1]);
  std::string got;
  char chunk[512];
  for (ssize_t n; (n = read(pipe_ends[0], chunk, sizeof chunk)) > 0;) got.append(chunk, n);
  close(pipe_ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? got : "child failed";
}

}  // namespace nvtest
