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

namespace {

void PrintUsage(std::FILE* out) {
  std::fprintf(out,
               "usage: nolvane-bench [--runs N] [WORKLOAD...]\n"
               "Runs the named workloads (all when none is named) and prints one table.\n"
               "Workloads:");
  for (const bench::Workload& workload : bench::Workloads()) std::fprintf(out, " %s", workload.name);
  std::fprintf(out, "\n");
}

// Compares by text, since name is a std::string and workload.name a plain char pointer; case and
// length must match exactly.
bool IsWorkload(const std::string& name) {
  const auto& workloads = bench::Workloads();
  return std::any_of(workloads.begin(), workloads.end(),
                     [&](const bench::Workload& workload) { return name == workload.name; });
}

}  // namespace

int main(int argc, char** argv) {
  bench::Context context;
  std::vector<std::string> wanted;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0) {
      PrintUsage(stdout);
      return 0;
    }
    // With --runs 5 the ++i below consumes the 5, so it is not read as a workload name. A trailing
    // --runs without a value fails the bound check and ends as an unknown option with status 2.
    if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
      context.runs = std::atoi(argv[++i]);
    } else if (IsWorkload(argv[i])) {
      wanted.emplace_back(argv[i]);
    } else {
      std::fprintf(stderr, "nolvane-bench: unknown workload or option %s\n", argv[i]);
      PrintUsage(stderr);
      return 2;
    }
  }
  // Resolves the link to the running binary, so nolvane is looked up beside it whatever the
  // current directory.
  const auto self = std::filesystem::canonical("/proc/self/exe");
  context.cli = (self.parent_path() / "nolvane").string();
  // The process id keeps the folders of benches running at the same time apart.
  context.work = std::filesystem::temp_directory_path() / ("nolvane-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(context.work);

  bench::Table table;
  // Walking the registry rather than wanted means the order of the arguments has no effect and a
  // name given twice runs once.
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
