// A small harness: workloads register themselves, each runs our side and its
// peers several times on the same generated inputs, and one table of medians
// with ratios is printed at the end.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/shell_command.h"

namespace bench {

struct Context {
  std::filesystem::path work;  // a scratch folder for inputs and outputs
  std::string cli;             // the nolvane command-line tool
  int runs = 15;               // repetitions per measurement
};

// Median wall time in milliseconds of running body `runs` times; `prepare`
// runs before each repetition and is not timed (for removing last outputs).
double MedianMs(int runs, const std::function<void()>& body,
                const std::function<void()>& prepare = {});

// The same for a shell command; NaN when it fails.
double MedianCommandMs(int runs, const std::string& command,
                       const std::function<void()>& prepare = {});

bool HaveCommand(const std::string& name);
using nvtest::ShellQuote;

class Table {
 public:
  // One line: our figure beside a peer's on the same work. A NaN peer figure
  // prints as "n/a" (peer not installed or failed).
  void Add(const std::string& workload, const std::string& ours, double ours_ms,
           const std::string& peer, double peer_ms);
  void Print() const;

 private:
  struct Row {
    std::string workload, ours;
    double ours_ms;
    std::string peer;
    double peer_ms;
  };
  std::vector<Row> rows_;
};

struct Workload {
  const char* name;
  void (*run)(const Context&, Table&);
};

struct WorkloadRegistrar {
  explicit WorkloadRegistrar(const Workload& workload);
};

const std::vector<Workload>& Workloads();

}  // namespace bench
