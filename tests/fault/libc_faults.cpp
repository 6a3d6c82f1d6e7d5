/*
 * Puts its own versions of libc's write, flush, sync, close, rename, link and unlink functions
 * before the real ones, which they reach through dlsym. Arm starts a countdown shared by all
 * threads, and ShouldFail takes one from it per counted call until one call is picked to fail with
 * EIO. After that, calls run normally again, and Disarm tells whether the failure took place. The
 * refusal of renameat2 is a separate switch, kept per thread and outside the countdown.
 */
#include "fault/libc_faults.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace nvtest::faults {
namespace {

// Counted across the process: the library runs some syncs on helper
// threads of the calling export, and they must fail like the others.
std::atomic<bool> armed = false;
std::atomic<int> remaining = 0;
std::atomic<bool> fired = false;
std::atomic<const char*> failed_operation = "";
thread_local int refused_rename_error = 0;

// True when this call is the one to fail.
bool ShouldFail(const char* operation) {
  // Once the failure has been given out, later calls are neither counted nor failed.
  if (!armed || fired) return false;
  // fetch_sub answers the value before the subtraction: after Arm(2) the first call sees 2 and
  // runs, the second sees 1 and goes on to fail.
  if (remaining.fetch_sub(1) > 1) return false;
  // Threads racing past the check above may see 1, 0 or less; the exchange lets just one of them
  // fail.
  if (fired.exchange(true)) return false;
  failed_operation = operation;
  errno = EIO;
  return true;
}

template <class Function>
Function* Real(const char* name) {
  // RTLD_NEXT looks past this binary's own definition; calling the function by name here would
  // recurse.
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

void Arm(int k) {
  remaining = k;
  fired = false;
  failed_operation = "";
  // Set last, so that a thread that sees it also sees the new countdown.
  armed = true;
}

bool Disarm() {
  armed = false;
  return fired;
}

const char* FailedOperation() { return failed_operation; }

void RefuseRenameNoReplace(int error) { refused_rename_error = error; }

}  // namespace nvtest::faults

using nvtest::faults::ShouldFail;
using nvtest::faults::Real;
using nvtest::faults::refused_rename_error;

extern "C" {

size_t fwrite(const void* data, size_t size, size_t count, FILE* stream) {
  static auto* real = Real<decltype(::fwrite)>("fwrite");
  if (ShouldFail("fwrite")) return 0;
  return real(data, size, count, stream);
}

ssize_t write(int fd, const void* data, size_t size) {
  static auto* real = Real<decltype(::write)>("write");
  if (ShouldFail("write")) return -1;
  return real(fd, data, size);
}

int fflush(FILE* stream) {
  static auto* real = Real<decltype(::fflush)>("fflush");
  // A null stream means flush all streams, and is not counted.
  if (stream != nullptr && ShouldFail("fflush")) return EOF;
  return real(stream);
}

int fsync(int fd) {
  static auto* real = Real<decltype(::fsync)>("fsync");
  if (ShouldFail("fsync")) return -1;
  return real(fd);
}

int fdatasync(int fd) {
  static auto* real = Real<decltype(::fdatasync)>("fdatasync");
  if (ShouldFail("fdatasync")) return -1;
  return real(fd);
}

int sync_file_range(int fd, off64_t offset, off64_t count, unsigned int flags) {
  static auto* real = Real<decltype(::sync_file_range)>("sync_file_range");
  if (ShouldFail("sync_file_range")) return -1;
  return real(fd, offset, count, flags);
}

int fclose(FILE* stream) {
  static auto* real = Real<decltype(::fclose)>("fclose");
  // Picked before the real call, which runs either way so that the stream is released.
  const bool fail = ShouldFail("fclose");
  const int result = real(stream);
  return fail ? EOF : result;
}

int close(int fd) {
  static auto* real = Real<decltype(::close)>("close");
  const bool fail = ShouldFail("close");
  const int result = real(fd);
  return fail ? -1 : result;
}

int rename(const char* from, const char* to) {
  static auto* real = Real<decltype(::rename)>("rename");
  if (ShouldFail("rename")) return -1;
  return real(from, to);
}

int renameat2(int from_dir, const char* from, int to_dir, const char* to, unsigned int flags) {
  static auto* real = Real<decltype(::renameat2)>("renameat2");
  // Comes before ShouldFail, so a refused call uses up no count.
  if (refused_rename_error != 0) {
    errno = refused_rename_error;
    return -1;
  }
  if (ShouldFail("renameat2")) return -1;
  return real(from_dir, from, to_dir, to, flags);
}

int link(const char* from, const char* to) {
  static auto* real = Real<decltype(::link)>("link");
  if (ShouldFail("link")) return -1;
  return real(from, to);
}

int unlink(const char* path) {
  static auto* real = Real<decltype(::unlink)>("unlink");
  if (ShouldFail("unlink")) return -1;
  return real(path);
}

}  // extern "C"
