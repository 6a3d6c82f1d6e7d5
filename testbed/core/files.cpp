/*
 * Converts between UTF-8 names and std::filesystem paths, and checks or deletes files through the
 * error_code overloads, so that a failing system call ends in a bool instead of an exception.
 */
#include "core/files.h"

#include <system_error>

namespace vexbed::core {

std::filesystem::path FsPath(std::string_view utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string Utf8Path(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

bool FileExists(const std::string& utf8) {
  std::error_code error;
  return std::filesystem::exists(FsPath(utf8), error);
}

bool IsFile(const std::string& utf8) {
  std::error_code error;
  return std::filesystem::is_regular_file(FsPath(utf8), error);
}

bool RemoveFileIfThere(const std::string& utf8) {
  std::error_code error;
  std::filesystem::remove(FsPath(utf8), error);
  // The result comes from looking again, since remove also returns false when there was nothing to
  // delete.
  return !FileExists(utf8);
}

}  // namespace vexbed::core
