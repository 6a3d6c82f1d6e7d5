/*
 * Passes each locking call straight on to the mutex_ member.
 */
#include "platform/process_lock.h"

namespace nv::platform {

void ProcessLock::lock() { mutex_.lock(); }
void ProcessLock::unlock() { mutex_.unlock(); }
bool ProcessLock::try_lock() { return mutex_.try_lock(); }

}  // namespace nv::platform
