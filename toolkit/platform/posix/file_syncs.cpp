#include "platform/file_syncs.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/handle_owners.h"

namespace nv::platform {
namespace {

// The syncs run on several threads at once, each holding one descriptor at
// a time. One after another, each sync waits for a journal commit or a disk
// cache flush of its own; at the same time the block layer merges the
// flushes that wait together, up to the 128 requests a disk queue commonly
// holds. On a disk whose flushes take 7 ms, 1221 files took 1.2 s on 16
// threads, 0.65 s on 32, 0.36 s on 64, 0.30 s on 128, no better on 256; 500
// files 0.30 s on 32, 0.19 s on 62 or 128; 100 files 75 ms on 32 or 62, 90 ms
// on 100. With fast flushes the counts hardly matter, except that 100
// threads for 100 files took 45 ms where 32 took 25: each thread needs a
// share of files to pay for its start.
constexpr size_t kFilesPerSyncThread = 8;
constexpr size_t kFewestSyncThreads = 32;
constexpr size_t kMostSyncThreads = 128;

size_t SyncThreadCount(size_t files) {
  const size_t wanted =
      std::clamp(files / kFilesPerSyncThread, kFewestSyncThreads, kMostSyncThreads);
  return std::min(files, wanted);
}

bool SyncFile(const std::string& path) {
  const ScopedDescriptor descriptor(open(path.c_str(), O_RDONLY | O_CLOEXEC));
  return descriptor && fsync(descriptor.get()) == 0;
}

// Files handed out one at a time to whichever thread is free, so a slow
// sync holds up no other; after a failure no further file is started.
class SharedSyncList {
 public:
  explicit SharedSyncList(const std::vector<std::string>& paths) : paths_(paths) {}

  void SyncUntilDone() {
    for (size_t index = next_++; index < paths_.size() && !failed_; index = next_++) {
      if (!SyncFile(paths_[index])) failed_ = true;
    }
  }
  bool failed() const { return failed_; }

 private:
  const std::vector<std::string>& paths_;
  std::atomic<size_t> next_ = 0;
  std::atomic<bool> failed_ = false;
};

}  // namespace

// File systems without the call (ENOSYS, EOPNOTSUPP) lose only the head
// start: the later fsync does the whole write.
bool WriteOutFile(const std::string& path) {
  const ScopedDescriptor descriptor(open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!descriptor) return false;
  constexpr unsigned int kWriteAndWait =
      SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER;
  return sync_file_range(descriptor.get(), 0, 0, kWriteAndWait) == 0 || errno == ENOSYS ||
         errno == EOPNOTSUPP;
}

// A helper that cannot be started leaves its share to the others: the
// calling thread alone still syncs every file.
bool SyncFiles(const std::vector<std::string>& paths) {
  SharedSyncList list(paths);
  {
    std::vector<std::jthread> helpers;  // the calling thread is the last of them
    const size_t threads = SyncThreadCount(paths.size());
    try {
      while (helpers.size() + 1 < threads) {
        helpers.emplace_back([&list] { list.SyncUntilDone(); });
      }
    } catch (const std::system_error&) {
    }
    list.SyncUntilDone();
  }
  return !list.failed();
}

}  // namespace nv::platform
