#include "harness.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace bench {

double MedianMs(int runs, const std::function<void()>& body, const std::function<void()>& prepare) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    if (prepare) prepare();
    const auto start = std::chrono::steady_clock::now();
    body();
    const auto end = std::chrono::steady_clock::now();
    times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

double MedianCommandMs(int runs, const std::string& command, const std::function<void()>& prepare) {
  bool failed = false;
  const double ms = MedianMs(
      runs, [&] { failed |= !nvtest::CommandSucceeds(command); }, prepare);
  return failed ? NAN : ms;
}

bool HaveCommand(const std::string& name) { return nvtest::CommandSucceeds("command -v " + name); }

void Table::Add(const std::string& workload, const std::string& ours, double ours_ms,
                const std::string& peer, double peer_ms) {
  rows_.push_back({workload, ours, ours_ms, peer, peer_ms});
}

void Table::Print() const {
  std::printf("\n%-34s %-30s %10s   %-44s %10s %8s\n", "workload", "ours", "median ms", "peer",
              "median ms", "peer/us");
  for (const Row& row : rows_) {
    if (std::isnan(row.peer_ms)) {
      std::printf("%-34s %-30s %10.2f   %-44s %10s %8s\n", row.workload.c_str(), row.ours.c_str(),
                  row.ours_ms, row.peer.c_str(), "n/a", "");
    } else {
      std::printf("%-34s %-30s %10.2f   %-44s %10.2f %7.2fx\n", row.workload.c_str(),
                  row.ours.c_str(), row.ours_ms, row.peer.c_str(), row.peer_ms,
                  row.peer_ms / row.ours_ms);
    }
  }
}

WorkloadRegistrar::WorkloadRegistrar(const Workload& workload) {
  const_cast<std::vector<Workload>&>(Workloads()).push_back(workload);
}

const std::vector<Workload>& Workloads() {
  static std::vector<Workload> workloads;
  return workloads;
}

}  // namespace bench
