#include "platform/rename.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace nv::platform {
namespace {

bool IsFolder(const std::string& path) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// How the kernel or a sandbox says that it cannot rename without replacing:
// the file system lacks the flag (EINVAL), the call is filtered (EPERM, as
// container sandboxes do) or missing (ENOSYS).
bool NoReplaceUnsupported(int error) {
  return error == EINVAL || error == EPERM || error == ENOSYS;
}

// For file systems without RENAME_NOREPLACE: a hard link is atomic and
// refuses an existing name; a folder is committed by claiming the name with
// an empty folder and renaming onto that.
CommitResult CommitWithoutNoReplace(const std::string& from, const std::string& to) {
  if (!IsFolder(from)) {
    if (link(from.c_str(), to.c_str()) != 0) {
      return errno == EEXIST ? CommitResult::kTargetExists : CommitResult::kFailed;
    }
    // Done only when the temporary name is gone too; otherwise the new name
    // is taken back, so a failed commit leaves neither a second name nor a
    // target.
    if (unlink(from.c_str()) != 0) {
      unlink(to.c_str());
      return CommitResult::kFailed;
    }
    return CommitResult::kDone;
  }
  if (mkdir(to.c_str(), 0777) != 0) {
    return errno == EEXIST ? CommitResult::kTargetExists : CommitResult::kFailed;
  }
  if (rename(from.c_str(), to.c_str()) != 0) {
    const int error = errno;
    rmdir(to.c_str());
    return error == ENOTEMPTY || error == EEXIST ? CommitResult::kTargetExists
                                                 : CommitResult::kFailed;
  }
  return CommitResult::kDone;
}

}  // namespace

CommitResult RenameNoReplace(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
    return CommitResult::kDone;
  }
  if (errno == EEXIST) return CommitResult::kTargetExists;
  if (!NoReplaceUnsupported(errno)) return CommitResult::kFailed;
  return CommitWithoutNoReplace(from, to);
}

bool RenameReplacing(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}

// The name is the file's on POSIX, whatever is open on it.
CommitResult CommitOpenFile(FILE*, const std::string& from, const std::string& to) {
  return RenameNoReplace(from, to);
}

}  // namespace nv::platform
