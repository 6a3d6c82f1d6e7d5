#include "frame/background_write_back.h"

#include <system_error>
#include <utility>

#include "platform/file_syncs.h"

namespace nv {

void BackgroundWriteBack::Add(std::string path) {
  if (!thread_.joinable() && !thread_refused_) {
    try {
      thread_ = std::thread([this] { WriteOutWhileAdded(); });
    } catch (const std::system_error&) {
      thread_refused_ = true;
    }
  }
  const std::lock_guard lock(mutex_);
  // Without the thread the writer waits for its own write-outs.
  if (thread_refused_) {
    failed_ = failed_ || !platform::WriteOutFile(path);
    return;
  }
  waiting_.push_back(std::move(path));
  changed_.notify_one();
}

// One file at a time, so that a stop waits for one write-out at most.
// After a failure the rest are dropped: the commit fails anyway.
void BackgroundWriteBack::WriteOutWhileAdded() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
    if (waiting_.empty()) return;
    const std::string path = std::move(waiting_.front());
    if (!failed_) {
      lock.unlock();
      const bool written = platform::WriteOutFile(path);
      lock.lock();
      failed_ = !written;
    }
    // Taken off only now, so that a finish sees the write-out through.
    waiting_.pop_front();
    changed_.notify_all();
  }
}

bool BackgroundWriteBack::Finish() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return waiting_.empty(); });
  return !failed_;
}

bool BackgroundWriteBack::Stop() {
  {
    const std::lock_guard lock(mutex_);
    if (!waiting_.empty()) waiting_.erase(waiting_.begin() + 1, waiting_.end());
    stopping_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
  return !failed_;
}

}  // namespace nv
