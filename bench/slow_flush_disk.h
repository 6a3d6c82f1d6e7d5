// A disk whose every write cache flush takes a set time, mounted for one
// workload: ext4 on a loop device over the file that nolvane-slow-flush-disk
// serves. A busy host's virtual disk can be like this for minutes; here the
// syncs of a split can be timed on it at will. Needs root, FUSE and the loop
// driver.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "harness.h"

namespace bench {

class SlowFlushDisk {
 public:
  // Nothing when a step fails; the steps done are undone.
  static std::unique_ptr<SlowFlushDisk> Mount(const Context& context, int flush_ms);
  ~SlowFlushDisk();
  SlowFlushDisk(const SlowFlushDisk&) = delete;
  SlowFlushDisk& operator=(const SlowFlushDisk&) = delete;

  // The mounted file system's root.
  const std::filesystem::path& folder() const { return folder_; }

 private:
  explicit SlowFlushDisk(std::filesystem::path folder) : folder_(std::move(folder)) {}
  // Runs a command of the mounting; on success its undoing (if any) is kept.
  bool Step(const std::string& command, const std::string& undo = "");

  std::filesystem::path folder_;
  std::vector<std::string> undoes_;  // run last first
};

}  // namespace bench
