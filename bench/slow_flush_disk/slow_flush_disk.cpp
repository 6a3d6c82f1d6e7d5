// nolvane-slow-flush-disk BACKING FLUSH_MS MOUNTPOINT: mounts a file system
// with one file, disk.img, whose reads and writes go to BACKING and whose
// every fsync first waits FLUSH_MS milliseconds, one at a time. A loop device
// on disk.img is then a disk with a slow write cache flush (as a busy host's
// virtual disk can be), for timing the syncs of many small files at will.
// Returns once mounted; `fusermount3 -u MOUNTPOINT` ends it.
#define FUSE_USE_VERSION 31
#include <fuse3/fuse.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string_view>
#include <thread>

namespace {

constexpr std::string_view kDiskPath = "/disk.img";

struct Disk {
  int backing = -1;
  std::chrono::milliseconds flush_time{0};
  std::mutex flushing;  // a disk flushes its cache once at a time
};
Disk disk;

int GetAttributes(const char* path, struct stat* attributes, fuse_file_info*) {
  *attributes = {};
  if (std::string_view(path) == "/") {
    attributes->st_mode = S_IFDIR | 0755;
    attributes->st_nlink = 2;
    return 0;
  }
  if (path != kDiskPath) return -ENOENT;
  struct stat backing;
  if (fstat(disk.backing, &backing) != 0) return -errno;
  attributes->st_mode = S_IFREG | 0600;
  attributes->st_nlink = 1;
  attributes->st_size = backing.st_size;
  return 0;
}

int ReadFolder(const char*, void* buffer, fuse_fill_dir_t fill, off_t, fuse_file_info*,
               fuse_readdir_flags) {
  for (const char* name : {".", "..", kDiskPath.data() + 1}) {
    fill(buffer, name, nullptr, 0, fuse_fill_dir_flags{});
  }
  return 0;
}

int Open(const char* path, fuse_file_info*) { return path == kDiskPath ? 0 : -ENOENT; }

int Read(const char*, char* buffer, size_t size, off_t offset, fuse_file_info*) {
  const ssize_t read = pread(disk.backing, buffer, size, offset);
  return read < 0 ? -errno : static_cast<int>(read);
}

int Write(const char*, const char* buffer, size_t size, off_t offset, fuse_file_info*) {
  const ssize_t written = pwrite(disk.backing, buffer, size, offset);
  return written < 0 ? -errno : static_cast<int>(written);
}

// What the data become on the backing file does not matter: the disk is
// thrown away after the run, so the flush is only its time.
int Flush(const char*, int, fuse_file_info*) {
  const std::lock_guard lock(disk.flushing);
  std::this_thread::sleep_for(disk.flush_time);
  return 0;
}

fuse_operations Operations() {
  fuse_operations operations{};
  operations.getattr = GetAttributes;
  operations.readdir = ReadFolder;
  operations.open = Open;
  operations.read = Read;
  operations.write = Write;
  operations.fsync = Flush;
  return operations;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s BACKING FLUSH_MS MOUNTPOINT\n", argv[0]);
    return 2;
  }
  disk.backing = open(argv[1], O_RDWR | O_CLOEXEC);
  if (disk.backing < 0) {
    std::perror(argv[1]);
    return 1;
  }
  disk.flush_time = std::chrono::milliseconds(std::atoi(argv[2]));
  char* fuse_arguments[] = {argv[0], argv[3]};
  const fuse_operations operations = Operations();
  return fuse_main(2, fuse_arguments, &operations, nullptr);
}
