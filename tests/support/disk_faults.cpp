#include "support/disk_faults.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <stdexcept>

namespace nvtest {
namespace {

std::atomic<bool> refuse_no_replace{false};
std::atomic<int> refused_count{0};

}  // namespace

struct FileSizeLimit::Previous {
  rlimit limit{};
  struct sigaction action{};
};

FileSizeLimit::FileSizeLimit(uint64_t bytes) : previous_(std::make_unique<Previous>()) {
  struct sigaction ignore{};
  ignore.sa_handler = SIG_IGN;
  if (sigaction(SIGXFSZ, &ignore, &previous_->action) != 0 ||
      getrlimit(RLIMIT_FSIZE, &previous_->limit) != 0) {
    throw std::runtime_error("cannot set up the file size limit");
  }
  rlimit limited = previous_->limit;
  limited.rlim_cur = static_cast<rlim_t>(bytes);
  if (setrlimit(RLIMIT_FSIZE, &limited) != 0) throw std::runtime_error("setrlimit failed");
}

FileSizeLimit::~FileSizeLimit() {
  setrlimit(RLIMIT_FSIZE, &previous_->limit);
  sigaction(SIGXFSZ, &previous_->action, nullptr);
}

RenameWithoutNoReplace::RenameWithoutNoReplace() {
  refused_count = 0;
  refuse_no_replace = true;
}

RenameWithoutNoReplace::~RenameWithoutNoReplace() { refuse_no_replace = false; }

int RenameWithoutNoReplace::Refused() { return refused_count; }

}  // namespace nvtest

// Stands in for the C library's renameat2 in the test program (the core is
// linked statically, so its calls land here); it passes every call on to the
// kernel unless a RenameWithoutNoReplace is alive.
extern "C" int renameat2(int old_folder, const char* old_path, int new_folder,
                         const char* new_path, unsigned int flags) {
  if (nvtest::refuse_no_replace && (flags & RENAME_NOREPLACE) != 0) {
    ++nvtest::refused_count;
    errno = EINVAL;
    return -1;
  }
  return static_cast<int>(
      syscall(SYS_renameat2, old_folder, old_path, new_folder, new_path, flags));
}
