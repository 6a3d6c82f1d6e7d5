// What the process holds of its address space, read from /proc/self, so a
// test can see a resource that grows with every call.
#pragma once

#include <cstdint>
#include <string>

namespace nvtest {

struct ProcessFootprint {
  size_t mappings = 0;       // lines of /proc/self/maps
  uint64_t vm_size_kib = 0;  // VmSize of /proc/self/status
  size_t threads = 0;        // Threads of /proc/self/status
};

ProcessFootprint CurrentFootprint();

// Samples taken while a long run goes on: the first is the baseline, and
// the largest growth over it of each figure is kept.
class FootprintWatch {
 public:
  FootprintWatch() : baseline_(CurrentFootprint()) {}
  void Sample();
  size_t most_added_mappings() const { return most_added_mappings_; }
  uint64_t most_added_kib() const { return most_added_kib_; }
  size_t most_added_threads() const { return most_added_threads_; }
  std::string Describe() const;

 private:
  ProcessFootprint baseline_;
  size_t most_added_mappings_ = 0;
  uint64_t most_added_kib_ = 0;
  size_t most_added_threads_ = 0;
};

}  // namespace nvtest
