/*
 * Runs a slim reader/writer lock, in exclusive mode only, inside the pointer-sized storage of
 * srw_lock_.
 */
#include "platform/process_lock.h"

#include <windows.h>

namespace nv::platform {
namespace {

// The cast below relies on the lock filling exactly one pointer.
static_assert(sizeof(SRWLOCK) == sizeof(void*));

PSRWLOCK AsSrwLock(void*& storage) { return reinterpret_cast<PSRWLOCK>(&storage); }

}  // namespace

void ProcessLock::lock() { AcquireSRWLockExclusive(AsSrwLock(srw_lock_)); }
void ProcessLock::unlock() { ReleaseSRWLockExclusive(AsSrwLock(srw_lock_)); }
bool ProcessLock::try_lock() { return TryAcquireSRWLockExclusive(AsSrwLock(srw_lock_)) != 0; }

}  // namespace nv::platform
