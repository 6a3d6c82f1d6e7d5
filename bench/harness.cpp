/*
 * Times callables and shell commands, reduces repeated runs to medians and prints them as tables
 * of our figures beside a peer's. MedianMs does the timing for in-process bodies and for
 * MedianCommandMs, while MeasureInTurn spawns its commands through RunProcess to collect peak
 * memory and output size as well. NaN carries a failed measurement through to the tables.
 * Registrars fill one shared workload list during static initialisation, so it is complete only
 * once main has started.
 */
#include "harness.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace bench {

namespace {

double TimedMs(const std::function<void()>& body) {
  const auto start = std::chrono::steady_clock::now();
  body();
  const auto end = std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::milli>(end - start).count();
}

// Takes a copy because it sorts. The middle is index size / 2: with 15 times that is the eighth
// smallest, with 4 it is the upper of the two middle ones. The list must not be empty, so the
// number of runs has to be at least 1.
double Median(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

double MedianMs(int runs, const std::function<void()>& body, const std::function<void()>& prepare) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    if (prepare) prepare();
    times.push_back(TimedMs(body));
  }
  return Median(std::move(times));
}

std::pair<double, double> PairedMedianMs(int runs, const std::function<void()>& first,
                                         const std::function<void()>& second) {
  std::vector<double> first_times, second_times;
  for (int i = 0; i < runs; ++i) {
    first_times.push_back(TimedMs(first));
    second_times.push_back(TimedMs(second));
  }
  return {Median(std::move(first_times)), Median(std::move(second_times))};
}

double MedianCommandMs(int runs, const std::string& command, const std::function<void()>& prepare) {
  // One failed run is enough to turn the whole result into NaN, since the time of a command that
  // stopped early says nothing about the work; the remaining runs still take place.
  bool failed = false;
  const double ms = MedianMs(
      runs, [&] { failed |= !nvtest::CommandSucceeds(command); }, prepare);
  return failed ? NAN : ms;
}

namespace {

struct ProcessRun {
  bool succeeded = false;
  double ms = 0;
  double peak_mib = 0;
};

// Through GNU time and sh -c. The peak is the one time reports for the
// command's processes: a child spawned straight from this process would be
// charged at its exec with this process's own peak, which grows as the
// workloads run in process.
ProcessRun RunProcess(const std::string& command) {
  const std::string quiet = command + " >/dev/null 2>&1";
  const std::string peak_file =
      (std::filesystem::temp_directory_path() / ("nolvane-bench-peak-" + std::to_string(getpid())))
          .string();
  const char* argv[] = {"/usr/bin/time", "-f", "%M", "-o", peak_file.c_str(), "sh", "-c",
                        quiet.c_str(), nullptr};
  ProcessRun run;
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
    // succeeded is still false here, so a failed spawn counts as a failed run.
    return run;
  }
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return run;
  // Includes starting time and sh, which every command measured here pays alike.
  run.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  run.succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  double peak_kib = NAN;
  if (FILE* peak = std::fopen(peak_file.c_str(), "r")) {
    // A file that does not begin with a number leaves the peak as NaN.
    if (std::fscanf(peak, "%lf", &peak_kib) != 1) peak_kib = NAN;
    std::fclose(peak);
  }
  // Removed after reading so that the next run cannot pick up this figure.
  std::remove(peak_file.c_str());
  // %M is in KiB: 51200 becomes 50 MiB.
  run.peak_mib = peak_kib / 1024;
  return run;
}

// "-" for a command that writes no file.
std::string Mib(double mib) {
  if (std::isnan(mib)) return "-";
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", mib);
  return text;
}

std::string Ratio(double ours, double peer) {
  if (std::isnan(ours) || std::isnan(peer)) return "-";
  char text[32];
  std::snprintf(text, sizeof text, "%.2fx", ours / peer);
  return text;
}

double OutputMib(const std::filesystem::path& output) {
  std::error_code error;
  uintmax_t bytes = 0;
  if (std::filesystem::is_directory(output, error)) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(output, error)) {
      if (entry.is_regular_file(error)) bytes += entry.file_size(error);
    }
  } else {
    bytes = std::filesystem::file_size(output, error);
    // On failure file_size returns a huge value rather than a size, so the error is checked before
    // bytes is used.
    if (error) return NAN;
  }
  return static_cast<double>(bytes) / (1024 * 1024);
}

// The runs of one command so far; a failed run ends its measurement.
struct CommandRuns {
  std::vector<double> times;
  double peak_mib = 0;
  double output_mib = NAN;  // of the last round's output
  bool failed = false;

  void Add(const ProcessRun& run) {
    // Overwritten rather than accumulated, which works because MeasureInTurn never adds a run
    // after a failed one.
    failed = !run.succeeded;
    times.push_back(run.ms);
    // max keeps its first argument when the second is NaN, so a run without a peak leaves the
    // earlier one standing.
    peak_mib = std::max(peak_mib, run.peak_mib);
  }
  ProcessFigures Figures() const {
    if (failed || times.empty()) return {};
    return {Median(times), peak_mib, output_mib};
  }
};

}  // namespace

std::vector<ProcessFigures> MeasureInTurn(int runs, const std::vector<std::string>& commands,
                                          const std::filesystem::path& output) {
  std::vector<CommandRuns> measured(commands.size());
  for (int i = 0; i < runs; ++i) {
    for (size_t c = 0; c < commands.size(); ++c) {
      // A failed command drops out while the others go on; its figures come back as NaN in its own
      // place, so the order still matches commands.
      if (measured[c].failed) continue;
      std::filesystem::remove_all(output);
      measured[c].Add(RunProcess(commands[c]));
      // Every round writes the same output; a split's folder is a walk of
      // over a thousand files, so it is measured once.
      if (i + 1 == runs) measured[c].output_mib = OutputMib(output);
    }
  }
  std::filesystem::remove_all(output);
  std::vector<ProcessFigures> figures;
  for (const CommandRuns& command : measured) figures.push_back(command.Figures());
  return figures;
}

bool HaveCommand(const std::string& name) { return nvtest::CommandSucceeds("command -v " + name); }

void Table::Add(const std::string& workload, const std::string& ours, double ours_ms,
                const std::string& peer, double peer_ms) {
  rows_.push_back({workload, ours, ours_ms, peer, peer_ms});
}

void Table::Print() const {
  PrintTimes();
  PrintProcesses();
}

void Table::PrintTimes() const {
  if (rows_.empty()) return;
  std::printf("\n%-34s %-30s %10s   %-44s %10s %8s\n", "workload", "ours", "median ms", "peer",
              "median ms", "peer/us");
  for (const Row& row : rows_) {
    if (std::isnan(row.peer_ms)) {
      std::printf("%-34s %-30s %10.2f   %-44s %10s %8s\n", row.workload.c_str(), row.ours.c_str(),
                  row.ours_ms, row.peer.c_str(), "n/a", "");
    } else {
      // Peer over ours, so above 1 means ours is faster: 4 ms against 10 ms prints 2.50x.
      std::printf("%-34s %-30s %10.2f   %-44s %10.2f %7.2fx\n", row.workload.c_str(),
                  row.ours.c_str(), row.ours_ms, row.peer.c_str(), row.peer_ms,
                  row.peer_ms / row.ours_ms);
    }
  }
}

void Table::AddProcesses(const std::string& workload, const std::string& ours,
                         const ProcessFigures& ours_figures, const std::string& peer,
                         const ProcessFigures& peer_figures) {
  process_rows_.push_back({workload, ours, ours_figures, peer, peer_figures});
}

void Table::PrintProcesses() const {
  if (process_rows_.empty()) return;
  std::printf("\n%-30s %-30s %9s %8s %8s   %-34s %9s %8s %8s %8s %8s\n", "workload (processes)",
              "ours", "median ms", "peak MiB", "out MiB", "peer", "median ms", "peak MiB",
              "out MiB", "ours/peer", "size");
  for (const ProcessRow& row : process_rows_) {
    const ProcessFigures& us = row.ours_figures;
    const ProcessFigures& them = row.peer_figures;
    // Ours over the peer's, the reverse of PrintTimes: 4 ms against 10 ms prints 0.40x.
    std::printf("%-30s %-30s %9.0f %8.0f %8s   %-34s %9.0f %8.0f %8s %7.2fx %8s\n",
                row.workload.c_str(), row.ours.c_str(), us.median_ms, us.peak_mib,
                Mib(us.output_mib).c_str(), row.peer.c_str(), them.median_ms, them.peak_mib,
                Mib(them.output_mib).c_str(), us.median_ms / them.median_ms,
                Ratio(us.output_mib, them.output_mib).c_str());
  }
}

WorkloadRegistrar::WorkloadRegistrar(const Workload& workload) {
  // Workloads() returns a const reference to a list that is itself not const, so casting the const
  // away and writing is allowed.
  const_cast<std::vector<Workload>&>(Workloads()).push_back(workload);
}

const std::vector<Workload>& Workloads() {
  // Created on the first call, so registrars in other source files can use it whatever order
  // static initialisation runs in.
  static std::vector<Workload> workloads;
  return workloads;
}

}  // namespace bench
