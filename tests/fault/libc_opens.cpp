#include "fault/libc_opens.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>

namespace nvtest::opens {
namespace {

// Plain atomics: the interposers run before main, and on the library's
// helper threads.
std::atomic<bool> watching = false;
std::atomic<dev_t> watched_device = 0;
std::atomic<ino_t> watched_inode = 0;
std::atomic<int> opens = 0;

template <class Function>
Function* Real(const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

// Counts the open that gave this descriptor when it is on the watched file.
int Noted(int descriptor) {
  if (!watching || descriptor < 0) return descriptor;
  const int saved_errno = errno;
  struct stat status {};
  if (fstat(descriptor, &status) == 0 && status.st_dev == watched_device &&
      status.st_ino == watched_inode) {
    ++opens;
  }
  errno = saved_errno;
  return descriptor;
}

FILE* Noted(FILE* stream) {
  if (stream != nullptr) Noted(fileno(stream));
  return stream;
}

// open's third argument is there only when the flags create a file.
mode_t ModeArgument(int flags, va_list arguments) {
  const bool creates = (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
  return creates ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
}

}  // namespace

void Watch(const std::string& path) {
  struct stat status {};
  watching = false;
  if (stat(path.c_str(), &status) != 0) return;
  watched_device = status.st_dev;
  watched_inode = status.st_ino;
  opens = 0;
  watching = true;
}

int StopWatching() {
  watching = false;
  return opens;
}

}  // namespace nvtest::opens

using nvtest::opens::ModeArgument;
using nvtest::opens::Noted;
using nvtest::opens::Real;

extern "C" {

int open(const char* path, int flags, ...) {
  static auto* real = Real<int(const char*, int, ...)>("open");
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = ModeArgument(flags, arguments);
  va_end(arguments);
  return Noted(real(path, flags, mode));
}

int openat(int folder, const char* path, int flags, ...) {
  static auto* real = Real<int(int, const char*, int, ...)>("openat");
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = ModeArgument(flags, arguments);
  va_end(arguments);
  return Noted(real(folder, path, flags, mode));
}

// The checked forms _FORTIFY_SOURCE calls when no mode is passed.
int __open_2(const char* path, int flags) {
  static auto* real = Real<int(const char*, int)>("__open_2");
  return Noted(real(path, flags));
}

int __openat_2(int folder, const char* path, int flags) {
  static auto* real = Real<int(int, const char*, int)>("__openat_2");
  return Noted(real(folder, path, flags));
}

FILE* fopen(const char* path, const char* mode) {
  static auto* real = Real<decltype(::fopen)>("fopen");
  return Noted(real(path, mode));
}

FILE* freopen(const char* path, const char* mode, FILE* stream) {
  static auto* real = Real<decltype(::freopen)>("freopen");
  return Noted(real(path, mode, stream));
}

// On x86-64 each 64-bit name is the same function as the plain one.
int open64(const char*, int, ...) __attribute__((alias("open")));
int openat64(int, const char*, int, ...) __attribute__((alias("openat")));
int __open64_2(const char*, int) __attribute__((alias("__open_2")));
int __openat64_2(int, const char*, int) __attribute__((alias("__openat_2")));
FILE* fopen64(const char*, const char*) __attribute__((alias("fopen")));
FILE* freopen64(const char*, const char*, FILE*) __attribute__((alias("freopen")));

}  // extern "C"
