// Times the viewer's "Find Next" walk as its worker thread runs it, beside
// the library's own find over the same pages:
//
//   vexbed-find-timing FILE.pdf TERM START
//
// prints the seconds of the walk from page START (wrapping after the last
// page) and its outcome.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "nolvane.h"
#include "core/find_walk.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: vexbed-find-timing FILE.pdf TERM START\n");
    return 2;
  }
  const int pages = NV_GetPageCount(argv[1]);
  const std::atomic_bool stop = false;
  const auto start = std::chrono::steady_clock::now();
  const vexbed::core::FindOutcome outcome =
      vexbed::core::FindWalk(argv[1], std::atoi(argv[3]), pages, argv[2], stop);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%.3f s: %s\n", seconds, vexbed::core::FindStatus(outcome).c_str());
  return 0;
}
