// A small harness: workloads register themselves, each runs our side and its
// peers several times on the same generated inputs, and one table of medians
// with ratios is printed at the end.
#pragma once

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "samples/shell_command.h"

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

// Medians of two bodies timed in turn, `runs` times each, so that a drift
// of the machine's speed falls on both alike.
std::pair<double, double> PairedMedianMs(int runs, const std::function<void()>& first,
                                         const std::function<void()>& second);

// The same as MedianMs for a shell command; NaN when it fails.
double MedianCommandMs(int runs, const std::string& command,
                       const std::function<void()>& prepare = {});

// A command run as a process several times: the median wall time, the
// largest peak memory of the process and what it waited for, and the size
// of what it wrote (a file, or the files of a folder).
struct ProcessFigures {
  double median_ms = NAN;  // NaN when a run failed
  double peak_mib = NAN;
  double output_mib = NAN;
};
// Commands that write the same output, run `runs` times each, one after
// another in every round, so that a drift of the machine's speed falls on
// all alike; their figures in the same order.
std::vector<ProcessFigures> MeasureInTurn(int runs, const std::vector<std::string>& commands,
                                          const std::filesystem::path& output);

bool HaveCommand(const std::string& name);
using nvtest::ShellQuote;

class Table {
 public:
  // One line: our figure beside a peer's on the same work. A NaN peer figure
  // prints as "n/a" (peer not installed or failed).
  void Add(const std::string& workload, const std::string& ours, double ours_ms,
           const std::string& peer, double peer_ms);
  // Two processes side by side, with their peak memory and output sizes.
  void AddProcesses(const std::string& workload, const std::string& ours,
                    const ProcessFigures& ours_figures, const std::string& peer,
                    const ProcessFigures& peer_figures);
  void Print() const;

 private:
  struct Row {
    std::string workload, ours;
    double ours_ms;
    std::string peer;
    double peer_ms;
  };
  struct ProcessRow {
    std::string workload, ours;
    ProcessFigures ours_figures;
    std::string peer;
    ProcessFigures peer_figures;
  };
  void PrintTimes() const;
  void PrintProcesses() const;

  std::vector<Row> rows_;
  std::vector<ProcessRow> process_rows_;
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
