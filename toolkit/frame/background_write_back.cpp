#include "frame/background_write_back.h"

#include <system_error>
#include <utility>

#include "platform/file_syncs.h"

namespace nv {

void BackgroundWriteBack::Add(std::string path) {
  {
    const std::lock_guard lock(mutex_);
    waiting_.push_back(std::move(path));
  }
  changed_.notify_one();
  if (thread_.joinable() || thread_refused_) return;
  // Without the thread only the head start is lost: the syncs write it all.
  try {
    thread_ = std::jthread([this](std::stop_token stop) { WriteOutWhileAdded(stop); });
  } catch (const std::system_error&) {
    thread_refused_ = true;
  }
}

// One file at a time, so that a stop waits for one write-out at most.
// After a failure the rest are dropped: the commit fails anyway.
void BackgroundWriteBack::WriteOutWhileAdded(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  while (changed_.wait(lock, stop, [this] { return !waiting_.empty(); })) {
    const std::string path = std::move(waiting_.front());
    waiting_.pop_front();
    if (failed_) continue;
    lock.unlock();
    const bool written = platform::WriteOutFile(path);
    lock.lock();
    failed_ = !written;
  }
}

bool BackgroundWriteBack::Stop() {
  {
    const std::lock_guard lock(mutex_);
    waiting_.clear();
  }
  thread_.request_stop();
  if (thread_.joinable()) thread_.join();
  return !failed_;
}

}  // namespace nv
