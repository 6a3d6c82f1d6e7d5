#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/handle_owners.h"

namespace nv::platform {

bool PathExists(const std::string& path) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0;
}

namespace {

// Linux has no share-deny mode, so "shared with nobody" is not enforced.
FILE* CreateNew(const std::string& path, int access, bool& created) {
  created = false;
  ScopedDescriptor descriptor(open(path.c_str(), access | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  if (!descriptor) return nullptr;
  created = true;
  FILE* stream = fdopen(descriptor.get(), "wb");
  if (stream != nullptr) descriptor.Release();  // the stream owns it now
  return stream;
}

}  // namespace

FILE* CreateNewFile(const std::string& path, bool& created) {
  return CreateNew(path, O_WRONLY, created);
}

// A named file cannot be marked to vanish with its descriptor here; it is
// only opened for reading back as well.
FILE* CreateNewFileRemovedUnlessCommitted(const std::string& path, bool& created) {
  return CreateNew(path, O_RDWR, created);
}

bool KeepWhenClosed(FILE*) { return true; }

// fflush must come first: fsync does not see data still in the stream's own buffer.
bool FlushToDisk(FILE* stream) { return std::fflush(stream) == 0 && fsync(fileno(stream)) == 0; }

void SyncFolder(const std::string& folder) {
  const ScopedDescriptor folder_descriptor(
      open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder_descriptor) fsync(folder_descriptor.get());
}

void SyncParentFolder(const std::string& path) {
  const auto slash = path.rfind('/');
  // For "/a.pdf" the slash is at 0 and substr would give an empty name, so the root is named
  // outright; "/out/a.pdf" gives "/out".
  SyncFolder(slash == 0 ? "/" : path.substr(0, slash));
}

bool DeleteFileIfPresent(const std::string& path) {
  return unlink(path.c_str()) == 0 || errno == ENOENT;
}

bool CreateFolder(const std::string& path) { return mkdir(path.c_str(), 0777) == 0; }

void RemoveFolder(const std::string& path) { rmdir(path.c_str()); }

bool SameFile(const std::string& first, const std::string& second) {
  struct stat a;
  struct stat b;
  // stat follows links, and device and inode together identify a file; an inode number alone can
  // recur on another disk.
  return stat(first.c_str(), &a) == 0 && stat(second.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
         a.st_ino == b.st_ino;
}

}  // namespace nv::platform
