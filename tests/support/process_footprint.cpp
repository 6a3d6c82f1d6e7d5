/*
 * Takes process figures from /proc and tracks how far they rise above a baseline. The watch's
 * constructor takes the baseline, each Sample compares a new reading with it, and Describe puts
 * baseline and peaks into words for a failure message.
 */
#include "support/process_footprint.h"

#include <algorithm>
#include <fstream>

namespace nvtest {

ProcessFootprint CurrentFootprint() {
  ProcessFootprint footprint;
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) ++footprint.mappings;
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // stoull skips the padding after the label and stops at the unit, so "VmSize:   1234 kB" gives
    // 1234.
    if (line.rfind("VmSize:", 0) == 0) footprint.vm_size_kib = std::stoull(line.substr(7));
    if (line.rfind("Threads:", 0) == 0) footprint.threads = std::stoull(line.substr(8));
  }
  return footprint;
}

namespace {

template <typename Figure>
void KeepMostAdded(Figure baseline, Figure now, Figure& most_added) {
  // The figures are unsigned: falling from 100 to 90 would wrap to a huge growth without this
  // test.
  if (now > baseline) most_added = std::max(most_added, now - baseline);
}

}  // namespace

void FootprintWatch::Sample() {
  const ProcessFootprint now = CurrentFootprint();
  // The three peaks are independent and may come from different samples.
  KeepMostAdded(baseline_.mappings, now.mappings, most_added_mappings_);
  KeepMostAdded(baseline_.vm_size_kib, now.vm_size_kib, most_added_kib_);
  KeepMostAdded(baseline_.threads, now.threads, most_added_threads_);
}

std::string FootprintWatch::Describe() const {
  return "from " + std::to_string(baseline_.mappings) + " mappings, " +
         std::to_string(baseline_.vm_size_kib) + " KiB and " + std::to_string(baseline_.threads) +
         " threads, at most " + std::to_string(most_added_mappings_) + " mappings, " +
         std::to_string(most_added_kib_) + " KiB and " + std::to_string(most_added_threads_) +
         " threads more";
}

}  // namespace nvtest
