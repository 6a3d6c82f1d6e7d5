/*
 * Builds a mounted ext4 file system in layers, through shell commands: a sparse backing file, the
 * FUSE server over it, a loop device on the served file, then mkfs and mount. Commands that leave
 * something behind record their undoing in undoes_. The destructor runs that list backwards, so an
 * early return from Mount and the normal end of a run clean up the same way.
 */
#include "slow_flush_disk.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace bench {

namespace fs = std::filesystem;

namespace {

// Sparse: only what the workload writes takes room.
constexpr std::uintmax_t kDiskBytes = 2ull << 30;

std::optional<std::string> AttachLoopDevice(const fs::path& file) {
  auto device = nvtest::CommandOutput("losetup --find --show " + ShellQuote(file.string()));
  if (!device) return std::nullopt;
  // losetup ends the device name with a newline, which would otherwise land inside the quoted
  // argument of the later commands.
  device->erase(std::remove(device->begin(), device->end(), '\n'), device->end());
  return device;
}

}  // namespace

bool SlowFlushDisk::Step(const std::string& command, const std::string& undo) {
  if (!nvtest::CommandSucceeds(command)) return false;
  if (!undo.empty()) undoes_.push_back(undo);
  return true;
}

std::unique_ptr<SlowFlushDisk> SlowFlushDisk::Mount(const Context& context, int flush_ms) {
  const fs::path server = fs::path(context.cli).parent_path() / "nolvane-slow-flush-disk";
  // Checked before anything is made, so this return has nothing to undo.
  if (geteuid() != 0 || !fs::exists("/dev/fuse") || !fs::exists(server) ||
      !HaveCommand("losetup") || !HaveCommand("mkfs.ext4") || !HaveCommand("fusermount3")) {
    return nullptr;
  }
  const std::string backing = ShellQuote((context.work / "slow-disk-backing").string());
  const fs::path served = context.work / "slow-disk-served";
  // Owned before the first step, so each later return of nullptr runs the undoes gathered so far.
  std::unique_ptr<SlowFlushDisk> disk(new SlowFlushDisk(context.work / "slow-disk"));
  std::error_code error;
  fs::create_directories(served, error);
  fs::create_directories(disk->folder_, error);
  if (!disk->Step("truncate -s " + std::to_string(kDiskBytes) + " " + backing,
                  "rm -f " + backing) ||
      !disk->Step(ShellQuote(server.string()) + " " + backing + " " + std::to_string(flush_ms) +
                      " " + ShellQuote(served.string()),
                  "fusermount3 -u " + ShellQuote(served.string()))) {
    return nullptr;
  }
  const auto device = AttachLoopDevice(served / "disk.img");
  if (!device) return nullptr;
  // Attaching bypasses Step because its output is needed, so its undo is recorded by hand.
  disk->undoes_.push_back("losetup --detach " + ShellQuote(*device));
  const std::string folder = ShellQuote(disk->folder_.string());
  // Initialized in full now: a fresh ext4 otherwise zeroes its inode tables
  // in the background while the workload runs.
  if (!disk->Step("mkfs.ext4 -q -F -E lazy_itable_init=0,lazy_journal_init=0 " +
                  ShellQuote(*device)) ||
      !disk->Step("mount " + ShellQuote(*device) + " " + folder, "umount " + folder)) {
    return nullptr;
  }
  return disk;
}

SlowFlushDisk::~SlowFlushDisk() {
  // A lower layer is busy while the one above uses it: umount, detach, fusermount3, then rm.
  for (auto undo = undoes_.rbegin(); undo != undoes_.rend(); ++undo) {
    nvtest::CommandSucceeds(*undo);
  }
}

}  // namespace bench
