// Real failures of the file system, made on demand: a disk that fills up
// after some bytes, and a file system that does not know RENAME_NOREPLACE.
#pragma once

#include <cstdint>
#include <memory>

namespace nvtest {

// While it lives, no file of the process can grow past `bytes`: a write
// beyond that fails with EFBIG, as on a full disk (SIGXFSZ is ignored so the
// process survives). The previous limit and signal action come back after.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(uint64_t bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  // The limit and signal action to restore; declared only where they exist.
  struct Previous;
  std::unique_ptr<Previous> previous_;
};

// While it lives, renameat2 with RENAME_NOREPLACE answers EINVAL, as on a
// file system without the flag, so commits take their fallback path.
class RenameWithoutNoReplace {
 public:
  RenameWithoutNoReplace();
  ~RenameWithoutNoReplace();
  RenameWithoutNoReplace(const RenameWithoutNoReplace&) = delete;
  RenameWithoutNoReplace& operator=(const RenameWithoutNoReplace&) = delete;

  // How many renames were refused so far.
  static int Refused();
};

}  // namespace nvtest
