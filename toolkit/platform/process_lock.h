// A process-wide exclusive lock for static storage: constant-initialised,
// never destroyed (no exit-time destructor can run while another thread
// still holds it), not recursive. On Windows a slim reader/writer lock used
// in exclusive mode only; on POSIX a std::mutex.
#pragma once

#include <type_traits>
#if !defined(_WIN32)
#include <mutex>
#endif

namespace nv::platform {

class ProcessLock {
 public:
  constexpr ProcessLock() = default;
  ProcessLock(const ProcessLock&) = delete;
  ProcessLock& operator=(const ProcessLock&) = delete;

  void lock();
  void unlock();
  bool try_lock();

 private:
#if defined(_WIN32)
  void* srw_lock_ = nullptr;  // an SRWLOCK: one pointer, all zero when free
#else
  std::mutex mutex_;
#endif
};

static_assert(std::is_trivially_destructible_v<ProcessLock>);

}  // namespace nv::platform
