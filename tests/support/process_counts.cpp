/*
 * Reads this process's own figures from Linux's /proc.
 */
#include "support/process_counts.h"

#include <dirent.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace nvtest {

size_t OpenHandles() {
  // Also counts ".", ".." and the descriptor opendir itself holds; that constant surplus cancels
  // in a difference.
  size_t count = 0;
  DIR* folder = opendir("/proc/self/fd");
  while (readdir(folder) != nullptr) ++count;
  closedir(folder);
  return count;
}

long ResidentKiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return 0;
}

}  // namespace nvtest
