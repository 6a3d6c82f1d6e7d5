/*
 * Gives each test a scratch folder of its own and reads and writes files by UTF-8 path.
 * Constructors do the setup and destructors undo it, so scope decides the order. Declare a
 * CurrentFolderScope after the TempFolder it enters, so that the process has left the folder
 * before it is removed.
 */
#include "samples/temp_folder.h"

#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace nvtest {

// A random name that nobody else holds: create_directory refuses one that
// exists, so a clash is only tried again.
TempFolder::TempFolder() {
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const auto name = "nolvane-test-" + std::to_string(random()) + std::to_string(random());
    const auto folder = std::filesystem::temp_directory_path() / name;
    if (std::filesystem::create_directory(folder)) {
      std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
      path_ = folder;
      return;
    }
  }
  throw std::runtime_error("no temporary folder could be made");
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // Owner rights come back first, as remove_all cannot empty a folder it may not list; errors are
  // dropped because a destructor must not throw.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

std::set<std::string> TempFolder::Entries() const {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path_)) {
    names.insert(Utf8Name(entry.path().filename()));
  }
  return names;
}

CurrentFolderScope::CurrentFolderScope(const std::filesystem::path& folder)
    : previous_(std::filesystem::current_path()) {
  std::filesystem::current_path(folder);
}

CurrentFolderScope::~CurrentFolderScope() { std::filesystem::current_path(previous_); }

std::filesystem::path Utf8Path(std::string_view utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string Utf8Name(const std::filesystem::path& path) {
  const std::u8string name = path.u8string();
  return std::string(name.begin(), name.end());
}

// A file that cannot be opened gives an empty string, just as an empty file does.
std::string ReadFile(const std::string& utf8_path) {
  std::ifstream in(Utf8Path(utf8_path), std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

bool WriteSparseFile(const std::string& utf8_path, const std::string& head, uint64_t size,
                     const std::string& tail) {
  const std::filesystem::path path = Utf8Path(utf8_path);
  // Checked first so that the unsigned size - tail.size() below cannot wrap.
  if (head.size() + tail.size() > size) return false;
  std::ofstream(path, std::ios::binary).write(head.data(), static_cast<std::streamsize>(head.size()));
  std::error_code failed;
  // Growing the file fills it with zeros: with size 100 and a 6-byte tail it becomes 94 bytes, and
  // the tail then fills 94 to 99.
  std::filesystem::resize_file(path, size - tail.size(), failed);
  if (failed) return false;
  // Opening with in as well as out keeps the contents; out alone would truncate them.
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  file.seekp(static_cast<std::streamoff>(size - tail.size()));
  file.write(tail.data(), static_cast<std::streamsize>(tail.size()));
  file.close();
  return !file.fail() && std::filesystem::file_size(path) == size;
}

}  // namespace nvtest
