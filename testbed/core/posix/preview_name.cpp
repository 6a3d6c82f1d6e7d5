// The preview file is reserved with mkstemp in the temporary folder.
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "core/preview_files.h"

namespace vexbed::core {

namespace {

constexpr std::size_t kPrefixChars = 3;
constexpr std::size_t kLongestFolder = 260;

std::string TemporaryFolder() {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
  const std::string name = folder.string();
  if (error || name.size() > kLongestFolder || !std::filesystem::is_directory(folder, error) ||
      ::access(name.c_str(), W_OK) != 0) {
    return ".";
  }
  return name;
}

}  // namespace

std::string ReservePreviewName(const std::string& prefix) {
  const std::string used = prefix.empty() ? std::string("$$$") : prefix.substr(0, kPrefixChars);
  // mkstemp requires the six X at the very end of the name, which is why no extension can follow.
  std::string name = TemporaryFolder() + '/' + used + "XXXXXX";
  // Replaces the X in `name` itself and creates the file, so the name is taken once this returns.
  // The descriptor is not needed after that.
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return {};
  ::close(fd);
  std::error_code error;
  // The folder may be ".", and an absolute name stays valid if the current folder changes later.
  // If this step fails, the name is returned as mkstemp made it.
  const std::filesystem::path absolute = std::filesystem::absolute(name, error);
  return error ? name : absolute.lexically_normal().string();
}

}  // namespace vexbed::core
