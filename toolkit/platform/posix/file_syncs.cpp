#include "platform/file_syncs.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>

namespace nv::platform {
namespace {

// At most this many descriptors are open at once while syncing a folder's
// files, far below any descriptor limit.
constexpr size_t kSyncBatch = 32;

// File systems without it lose only the head start: the later fsync does
// the whole write.
bool StartWriteBack(int fd) {
  if (sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE) == 0) return true;
  return errno == ENOSYS || errno == EOPNOTSUPP;
}

// The descriptors of one batch, closed when it goes away.
class DescriptorBatch {
 public:
  DescriptorBatch() = default;
  DescriptorBatch(const DescriptorBatch&) = delete;
  DescriptorBatch& operator=(const DescriptorBatch&) = delete;
  ~DescriptorBatch() {
    for (const int fd : fds_) close(fd);
  }

  bool Open(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    fds_.push_back(fd);
    return true;
  }
  // The syncs of a batch run at the same time, so the file system commits
  // them together: one journal commit and one cache flush for the batch
  // instead of one each (about 30 times faster for a thousand small files).
  bool SyncAll() const {
    std::vector<char> synced(fds_.size(), 0);
    {
      std::vector<std::jthread> helpers;
      for (size_t i = 1; i < fds_.size(); ++i) {
        helpers.emplace_back([this, &synced, i] { synced[i] = fsync(fds_[i]) == 0; });
      }
      if (!fds_.empty()) synced[0] = fsync(fds_[0]) == 0;
    }
    return std::all_of(synced.begin(), synced.end(), [](char ok) { return ok != 0; });
  }

 private:
  std::vector<int> fds_;
};

bool SyncBatch(std::vector<std::string>::const_iterator first,
               std::vector<std::string>::const_iterator last) {
  DescriptorBatch batch;
  for (auto path = first; path != last; ++path) {
    if (!batch.Open(*path)) return false;
  }
  return batch.SyncAll();
}

}  // namespace

bool StartWriteBackAndClose(FILE* stream) {
  const bool started = std::fflush(stream) == 0 && StartWriteBack(fileno(stream));
  const bool closed = std::fclose(stream) == 0;
  return started && closed;
}

bool SyncFiles(const std::vector<std::string>& paths) {
  for (size_t first = 0; first < paths.size(); first += kSyncBatch) {
    const size_t last = std::min(paths.size(), first + kSyncBatch);
    if (!SyncBatch(paths.begin() + first, paths.begin() + last)) return false;
  }
  return true;
}

}  // namespace nv::platform
