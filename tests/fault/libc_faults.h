// Makes the k-th file write, flush, sync, close or rename of the calling
// thread fail, by interposing those libc functions in the test binary. The
// library's real failure paths run; nothing in the library is mocked.
#pragma once

namespace nvtest::faults {

// From now on, on this thread, the k-th such operation (counting from 1)
// fails instead of running (a close still releases its descriptor).
void Arm(int k);
// Stops counting; answers whether the armed operation was reached (again on
// a second call, until the next Arm).
bool Disarm();
// The name of the operation that failed in the last armed run.
const char* FailedOperation();

}  // namespace nvtest::faults
