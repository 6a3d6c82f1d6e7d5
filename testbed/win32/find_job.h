// A viewer's find walk on a thread of its own that the viewer can leave at
// once: a stopped job is not waited for; it ends after the library call it
// is in, and its answer is dropped. The thread shares only the job itself,
// so a viewer that has gone meanwhile is never reached.
#pragma once

#include <windows.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "core/find_walk.h"

namespace vexbed::win32 {

class FindJob {
 public:
  struct Walk {
    std::string pdf;
    int start;
    int page_count;
    std::string text;
  };

  // Starts the walk; when it ends, posts `finished` to `window` with the
  // job's Id() as its lparam, unless the job was stopped. Empty when no
  // thread could start.
  static std::shared_ptr<FindJob> Start(HWND window, UINT finished, Walk walk);

  // Ends the wait: the walk stops before its next call and tells no one.
  void Stop();

  // A number no other job of the program has, so that a stopped job's
  // word already queued is never taken for a later job's.
  LPARAM Id() const { return id_; }
  core::FindOutcome Outcome();

  explicit FindJob(HWND window);

 private:
  void Run(UINT finished, const Walk& walk);

  const LPARAM id_;
  std::atomic_bool stop_ = false;
  std::mutex lock_;
  HWND window_;  // nullptr once stopped
  core::FindOutcome outcome_;
};

}  // namespace vexbed::win32
