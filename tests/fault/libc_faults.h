// Makes the k-th file write, flush, sync, close, rename, link or unlink of the
// process fail, by interposing those libc functions in the test binary. The
// library's real failure paths run; nothing in the library is mocked.
#pragma once

namespace nvtest::faults {

// From now on the k-th such operation of any thread (counting from 1)
// fails instead of running (a close still releases its descriptor).
void Arm(int k);
// Stops counting; answers whether the armed operation was reached (again on
// a second call, until the next Arm).
bool Disarm();
// The name of the operation that failed in the last armed run.
const char* FailedOperation();
// Whether that operation was a sync of a folder's descriptor, which the
// output rules keep best effort.
bool FailedOnFolderSync();
// Whether it was the close of a descriptor open for reading only (an input,
// or the descriptor a sync opens), which has no written data to lose.
bool FailedOnReadOnlyClose();

// From now on, on this thread, every renameat2 fails with `error` (0: runs
// again), as on a file system or in a sandbox without RENAME_NOREPLACE. Such
// a refusal is no injection point: it sends each commit down the fallback,
// whose steps are then counted.
void RefuseRenameNoReplace(int error);

}  // namespace nvtest::faults
