/*
 * Runs a find walk on a detached thread whose lambda shares ownership of the job, so the job lasts
 * until both the thread and its holder let go.
 */
#include "win32/find_job.h"

#include <system_error>
#include <thread>

namespace vexbed::win32 {

namespace {

std::atomic<LPARAM> last_id{0};

}  // namespace

FindJob::FindJob(HWND window) : id_(++last_id), window_(window) {}

std::shared_ptr<FindJob> FindJob::Start(HWND window, UINT finished, Walk walk) {
  auto job = std::make_shared<FindJob>(window);
  try {
    std::thread([job, finished, walk = std::move(walk)] { job->Run(finished, walk); }).detach();
  } catch (const std::system_error&) {
    return nullptr;
  }
  return job;
}

void FindJob::Run(UINT finished, const Walk& walk) {
  const core::FindOutcome outcome = core::FindWalk(walk.pdf, walk.start, walk.page_count, walk.text, stop_);
  const std::lock_guard hold(lock_);
  outcome_ = outcome;
  // Posted under the lock that Stop takes to clear window_, so nothing is posted once Stop has
  // returned.
  if (window_ != nullptr) PostMessageW(window_, finished, 0, Id());
}

void FindJob::Stop() {
  stop_ = true;
  const std::lock_guard hold(lock_);
  window_ = nullptr;
}

core::FindOutcome FindJob::Outcome() {
  const std::lock_guard hold(lock_);
  return outcome_;
}

}  // namespace vexbed::win32
