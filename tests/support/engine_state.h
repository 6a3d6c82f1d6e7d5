// What tests ask of the engine after a call: the lock must be free again.
#pragma once

#include <mutex>

#include "frame/engine_session.h"

namespace nvtest {

inline bool EngineLockIsFree() {
  auto& lock = nv::EngineLock();
  if (!lock.try_lock()) return false;
  lock.unlock();
  return true;
}

}  // namespace nvtest
