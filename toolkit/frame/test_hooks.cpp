// The test core's hook points: code a test installs runs there, and the job
// page limit can be lowered.
#include "frame/test_hooks.h"

#include <array>
#include <atomic>
#include <mutex>

#include "imagejobs/job_limits.h"

namespace nv::hooks {
namespace {

std::mutex& HookLock() {
  static std::mutex lock;
  return lock;
}

std::array<std::function<void()>, static_cast<size_t>(Point::kCount)>& Actions() {
  static std::array<std::function<void()>, static_cast<size_t>(Point::kCount)> actions;
  return actions;
}

}  // namespace

void Set(Point point, std::function<void()> action) {
  std::lock_guard guard(HookLock());
  Actions()[static_cast<size_t>(point)] = std::move(action);
}

void Run(Point point) {
  std::function<void()> action;
  {
    std::lock_guard guard(HookLock());
    action = Actions()[static_cast<size_t>(point)];
  }
  if (action) action();
}

}  // namespace nv::hooks

namespace nv {
namespace {
std::atomic<size_t> page_limit{kJobPageLimit};
}  // namespace

size_t JobPageLimit() { return page_limit.load(); }
void SetJobPageLimitForTest(size_t limit) { page_limit.store(limit); }

}  // namespace nv
