// A fresh folder per test, removed with everything in it afterwards.
#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace nvtest {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The full path of a name inside the folder, as UTF-8 bytes.
  std::string File(const std::string& name) const { return (path_ / name).string(); }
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

std::string ReadFile(const std::string& path);

}  // namespace nvtest
