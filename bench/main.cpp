// nolvane-bench [--runs N] [WORKLOAD...]: runs the named workloads (all when
// none is named) and prints one table.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "harness.h"

// Workloads run in registration order, whatever order they were named in, and a name must match
// exactly to select one.
int main(int argc, char** argv) {
  bench::Context context;
  std::vector<std::string> wanted;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
      context.runs = std::atoi(argv[++i]);
    } else {
      wanted.emplace_back(argv[i]);
    }
  }
  // The command-line tool is expected in the same folder as this executable, wherever the bench is
  // started from.
  const auto self = std::filesystem::canonical("/proc/self/exe");
  context.cli = (self.parent_path() / "nolvane").string();
  // The process id gives two benches running at once separate folders; this one is removed after
  // the table is printed.
  context.work = std::filesystem::temp_directory_path() / ("nolvane-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(context.work);

  bench::Table table;
  for (const bench::Workload& workload : bench::Workloads()) {
    if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), workload.name) == wanted.end()) {
      continue;
    }
    std::fprintf(stderr, "running %s ...\n", workload.name);
    workload.run(context, table);
  }
  table.Print();
  std::filesystem::remove_all(context.work);
  return 0;
}
