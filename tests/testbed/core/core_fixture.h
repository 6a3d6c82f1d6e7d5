// Helpers of the core's tests: bookmark records as the library writes them
// and a scratch folder addressed by UTF-8 paths joined with "/".
#pragma once

#include <string>

#include "samples/temp_folder.h"

namespace vexbed::core::test {

// "LL|PPPPPPPPPP|title" CR LF.
std::string Record(int level, int page, const std::string& title);
// `text` without its last `bytes` bytes.
inline std::string Chopped(const std::string& text, std::size_t bytes) { return text.substr(0, text.size() - bytes); }

// Whether the file system tells names apart by letter case; where it does
// not (Windows), a sample is found under the name as written.
#ifdef _WIN32
inline constexpr bool kCaseSensitiveNames = false;
#else
inline constexpr bool kCaseSensitiveNames = true;
#endif

// `spelled` where names differ by case, else `written`.
inline std::string AsFound(const std::string& spelled, const std::string& written) {
  return kCaseSensitiveNames ? spelled : written;
}

class ScratchFolder {
 public:
  // The folder itself as the test bed joins paths onto it.
  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + '/' + name; }
  // Writes `bytes` into `name`, making the folders on the way.
  std::string Write(const std::string& name, const std::string& bytes) const;
  void MakeFolder(const std::string& name) const;

 private:
  nvtest::TempFolder folder_;
  std::string path_ = nvtest::Utf8Name(folder_.path());
};

}  // namespace vexbed::core::test
