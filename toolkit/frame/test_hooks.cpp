// The test core's hook points: code a test installs runs there.
#include "frame/test_hooks.h"

#include <array>
#include <mutex>

namespace nv::hooks {
namespace {

// Built on first use, so a hook set during another file's static initialisation still finds a live
// lock.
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
    // Copied under the lock but called after its release, so an action may itself call Set or Run
    // without deadlocking.
    action = Actions()[static_cast<size_t>(point)];
  }
  if (action) action();
}

}  // namespace nv::hooks
