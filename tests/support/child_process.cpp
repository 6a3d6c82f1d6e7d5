/*
 * Forks a child, runs a callback in it and hands the outcome to the parent, either as an exit code
 * or as text sent through a pipe.
 */
#include "support/child_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>

namespace nvtest {

int ExitCodeOfChild(const std::function<int()>& body) {
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) std::exit(body());
  int status = 0;
  if (waitpid(child, &status, 0) != child) return -1;
  // Only the low eight bits survive, so a body returning 256 reads as 0.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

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
    // _exit skips the exit handlers and stream buffers inherited from the parent.
    _exit(written ? 0 : 1);
  }
  // While the parent holds a write end, read never reports the end.
  close(pipe_ends[1]);
  std::string got;
  char chunk[512];
  // Draining comes before waitpid, since a child blocked on a full pipe would never exit.
  for (ssize_t n; (n = read(pipe_ends[0], chunk, sizeof chunk)) > 0;) got.append(chunk, n);
  close(pipe_ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? got : "child failed";
}

}  // namespace nvtest
