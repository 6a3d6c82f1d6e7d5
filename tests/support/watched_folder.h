// What every writing export promises about the folder of its output, checked
// in one place around each call: afterwards no Nolvane-*.tmp entry is left
// anywhere in the folder, nothing new stands there unless the call succeeded
// (and then only the target, with what lies under it), and every entry that
// stood there before the call is unchanged.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "samples/temp_folder.h"

namespace nvtest {

class WatchedFolder {
 public:
  const std::filesystem::path& path() const { return folder_.path(); }
  // The full path of a name (or relative path) inside the folder.
  std::string File(const std::string& name) const { return folder_.File(name); }

  // Runs one export call and checks the folder against its result. `target`
  // is the output's path relative to the folder; a result of 0 or more is
  // success (a split answers its page count).
  int32_t Call(const std::string& target, const std::function<int32_t()>& call);

  // Records an entry another party made while a call runs (from a test
  // hook); it must survive the call unchanged.
  void NoteForeignEntry(const std::string& name);

 private:
  // Relative path -> its kind and content.
  using Snapshot = std::map<std::string, std::string>;
  Snapshot Take() const;
  void CheckAfter(const Snapshot& before, int32_t result, const std::string& target) const;

  TempFolder folder_;
  Snapshot foreign_;
};

}  // namespace nvtest
