/*
 * Compares a folder's full content before and after an export call and reports differences as test
 * failures. Call takes the first snapshot, runs the export and hands over to CheckAfter, which
 * takes the second. Entries noted from inside the call are kept apart, so they are not blamed on
 * the export but must survive it.
 */
#include "support/watched_folder.h"

#include <gtest/gtest.h>

namespace nvtest {
namespace {

namespace fs = std::filesystem;

bool IsTemporaryName(const std::string& relative) {
  const std::string name = Utf8Name(Utf8Path(relative).filename());
  return name.starts_with("Nolvane-") && name.ends_with(".tmp");
}

bool IsAtOrUnder(const std::string& relative, const std::string& target) {
  // The added slash keeps a sibling out: "pages/1.pdf" is under "pages", "pages2" is not.
  return relative == target || relative.starts_with(target + "/");
}

std::string Describe(const fs::path& entry) {
  // symlink_status does not follow links, so a link is described by where it points and not by its
  // target's content.
  const fs::file_status status = fs::symlink_status(entry);
  if (fs::is_symlink(status)) return "link to " + fs::read_symlink(entry).string();
  if (fs::is_directory(status)) return "folder";
  if (fs::is_regular_file(status)) return "file: " + ReadFile(Utf8Name(entry));
  return "other";
}

}  // namespace

WatchedFolder::Snapshot WatchedFolder::Take() const {
  Snapshot snapshot;
  for (const auto& entry : fs::recursive_directory_iterator(path())) {
    // Generic form gives "/" on each platform, which IsAtOrUnder and the names passed in by tests
    // rely on.
    const std::u8string relative = fs::relative(entry.path(), path()).generic_u8string();
    snapshot[std::string(relative.begin(), relative.end())] = Describe(entry.path());
  }
  return snapshot;
}

void WatchedFolder::NoteForeignEntry(const std::string& name) {
  // Described at once, so the entry must already be in its final state when it is noted.
  foreign_[name] = Describe(Utf8Path(File(name)));
}

int32_t WatchedFolder::Call(const std::string& target, const std::function<int32_t()>& call) {
  // Drops notes of an earlier call; a note made before Call is lost too.
  foreign_.clear();
  const Snapshot before = Take();
  const int32_t result = call();
  CheckAfter(before, result, target);
  return result;
}

void WatchedFolder::CheckAfter(const Snapshot& before, int32_t result,
                               const std::string& target) const {
  SCOPED_TRACE("folder check after a call that answered " + std::to_string(result));
  const Snapshot after = Take();
  for (const auto& [name, description] : before) {
    const auto now = after.find(name);
    EXPECT_TRUE(now != after.end() && now->second == description)
        << name << " stood there before the call and was changed or removed";
  }
  for (const auto& [name, description] : foreign_) {
    const auto now = after.find(name);
    EXPECT_TRUE(now != after.end() && now->second == description)
        << name << ", made by another party during the call, did not survive unchanged";
  }
  bool target_made = false;
  for (const auto& [name, description] : after) {
    EXPECT_FALSE(IsTemporaryName(name)) << "temporary entry left behind: " << name;
    // A target that already stood there is skipped here and never sets target_made, so a
    // successful call must be given a target that is new.
    if (before.contains(name) || foreign_.contains(name)) continue;
    const bool allowed = result >= 0 && IsAtOrUnder(name, target);
    EXPECT_TRUE(allowed) << "the call made " << name;
    target_made |= name == target;
  }
  if (result >= 0) {
    EXPECT_TRUE(target_made) << "the call succeeded but made no " << target;
  }
}

}  // namespace nvtest
