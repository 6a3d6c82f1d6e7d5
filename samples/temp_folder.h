// A fresh folder per test, removed with everything in it afterwards.
#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace nvtest {

// Paths in UTF-8 bytes on both builds: std::filesystem's narrow strings are
// the system's ANSI code page on Windows, not UTF-8.
std::filesystem::path Utf8Path(std::string_view utf8);
std::string Utf8Name(const std::filesystem::path& path);

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The full path of a name (UTF-8) inside the folder, as UTF-8 bytes.
  std::string File(const std::string& name) const { return Utf8Name(path_ / Utf8Path(name)); }
  // Names of the entries now in the folder.
  std::set<std::string> Entries() const;

 private:
  std::filesystem::path path_;
};

// Runs code with the process's current folder set to another one, restoring
// it afterwards (tests run one per process, so this cannot race).
class CurrentFolderScope {
 public:
  explicit CurrentFolderScope(const std::filesystem::path& folder);
  ~CurrentFolderScope();

 private:
  std::filesystem::path previous_;
};

std::string ReadFile(const std::string& utf8_path);

// A file of `size` bytes, sparse where the file system allows: `head` at its
// start, `tail` at its end, zeros between. False when it cannot be written.
bool WriteSparseFile(const std::string& utf8_path, const std::string& head, uint64_t size,
                     const std::string& tail);

}  // namespace nvtest
