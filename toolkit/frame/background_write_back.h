// Writes files' data out on a thread of its own while the caller writes the
// next ones, so that the syncs before a folder's commit find almost nothing
// left to write and the writing thread never waits for a write-back.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

namespace nv {

class BackgroundWriteBack {
 public:
  BackgroundWriteBack() = default;
  BackgroundWriteBack(const BackgroundWriteBack&) = delete;
  BackgroundWriteBack& operator=(const BackgroundWriteBack&) = delete;
  ~BackgroundWriteBack() { Stop(); }

  // A complete, closed file that nothing writes any more; its data is
  // written out once the thread has written out those added before it.
  void Add(std::string path);
  // Waits until every file added is written out. False when a write-out
  // failed: its error may not reach a later sync.
  bool Finish();
  // Drops the waiting files and waits for one write-out at most, so that
  // none outlives the files' removal; answers like Finish for those done.
  bool Stop();

 private:
  void WriteOutWhileAdded();

  // A flag under the mutex rather than a stop token: waiting on a stop token
  // goes through the runtime's atomic waits, which on Windows can miss a
  // wake-up.
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::string> waiting_;  // the front one leaves once written out
  bool failed_ = false;
  bool stopping_ = false;
  bool thread_refused_ = false;  // the system could not start the thread
  std::thread thread_;           // last: joined by Stop before the rest goes
};

}  // namespace nv
