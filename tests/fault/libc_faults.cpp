/*
 * Defines libc's file calls under their own names, so that one chosen call fails and the others go
 * on to the real function. A test calls Arm(k), runs the code under test, and learns from Disarm()
 * whether the k-th counted call was reached; the details of the failure stay readable until the
 * next Arm. The count is shared by all threads, while the refusal of renameat2 is a separate
 * switch that holds only for the thread that set it.
 */
#include "fault/libc_faults.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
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
std::atomic<bool> failed_on_folder_sync = false;
std::atomic<bool> failed_on_read_only_close = false;
thread_local int refused_rename_error = 0;

// True when this call is the one to fail.
bool ShouldFail(const char* operation) {
  // After the one failure every later call runs for real, so the cleanup that follows it can work.
  if (!armed || fired) return false;
  // After Arm(3), fetch_sub returns 3, 2 and then 1, so the third call fails.
  if (remaining.fetch_sub(1) > 1) return false;
  // Two threads may both get past the checks above; the exchange lets just one of them fail.
  if (fired.exchange(true)) return false;
  failed_operation = operation;
  errno = EIO;
  return true;
}

bool IsFolder(int fd) {
  struct stat status;
  return fstat(fd, &status) == 0 && S_ISDIR(status.st_mode);
}

// ShouldFail for a sync, recording whether its descriptor is a folder's.
bool ShouldFailSync(const char* operation, int fd) {
  // Looked up before ShouldFail, because fstat could overwrite the errno set there.
  const bool folder = IsFolder(fd);
  if (!ShouldFail(operation)) return false;
  failed_on_folder_sync = folder;
  return true;
}

bool IsReadOnly(int fd) {
  // A descriptor that fcntl rejects gives -1 and counts as not read only.
  const int flags = fcntl(fd, F_GETFL);
  return flags != -1 && (flags & O_ACCMODE) == O_RDONLY;
}

// ShouldFail for a close, recording whether its descriptor was read only.
bool ShouldFailClose(const char* operation, int fd) {
  const bool read_only = IsReadOnly(fd);
  if (!ShouldFail(operation)) return false;
  failed_on_read_only_close = read_only;
  return true;
}

template <class Function>
Function* Real(const char* name) {
  // RTLD_NEXT skips the definitions here; finding the wrapper itself would recurse without end.
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

void Arm(int k) {
  remaining = k;
  fired = false;
  failed_operation = "";
  failed_on_folder_sync = false;
  failed_on_read_only_close = false;
  // Set last, so that a thread that sees the switch turn on also sees the new count and the
  // cleared flags.
  armed = true;
}

bool Disarm() {
  armed = false;
  return fired;
}

const char* FailedOperation() { return failed_operation; }

bool FailedOnFolderSync() { return failed_on_folder_sync; }

bool FailedOnReadOnlyClose() { return failed_on_read_only_close; }

void RefuseRenameNoReplace(int error) { refused_rename_error = error; }

}  // namespace nvtest::faults

using nvtest::faults::ShouldFail;
using nvtest::faults::ShouldFailClose;
using nvtest::faults::ShouldFailSync;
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
  // A null stream, which flushes all open output streams, is not counted as an injection point.
  if (stream != nullptr && ShouldFail("fflush")) return EOF;
  return real(stream);
}

int fsync(int fd) {
  static auto* real = Real<decltype(::fsync)>("fsync");
  if (ShouldFailSync("fsync", fd)) return -1;
  return real(fd);
}

int fdatasync(int fd) {
  static auto* real = Real<decltype(::fdatasync)>("fdatasync");
  if (ShouldFailSync("fdatasync", fd)) return -1;
  return real(fd);
}

int sync_file_range(int fd, off64_t offset, off64_t count, unsigned int flags) {
  static auto* real = Real<decltype(::sync_file_range)>("sync_file_range");
  if (ShouldFailSync("sync_file_range", fd)) return -1;
  return real(fd, offset, count, flags);
}

int fclose(FILE* stream) {
  static auto* real = Real<decltype(::fclose)>("fclose");
  // Decided before the real close, after which the descriptor's mode can no longer be read. The
  // stream is closed even when a failure is reported, so a failing run leaks no descriptor.
  const bool fail = ShouldFailClose("fclose", fileno(stream));
  const int result = real(stream);
  return fail ? EOF : result;
}

int close(int fd) {
  static auto* real = Real<decltype(::close)>("close");
  const bool fail = ShouldFailClose("close", fd);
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
  // Comes before the count, so a refused call uses up no injection point and is refused whether or
  // not a fault is armed.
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
  // The entry stays in place when this fails, but a second try in the same run goes through.
  if (ShouldFail("unlink")) return -1;
  return real(path);
}

}  // extern "C"
