/*
 * Builds the fixed-width bookmark records the tests feed in, and puts files and folders under the
 * scratch folder, creating missing parents first.
 */
#include "core_fixture.h"

#include <filesystem>
#include <fstream>

namespace vexbed::core::test {

namespace {

std::string Justified(int value, std::size_t width) {
  std::string digits = std::to_string(value);
  // A number wider than the field stays whole, since the unsigned difference would wrap.
  return std::string(width > digits.size() ? width - digits.size() : 0, '0') + digits;
}

}  // namespace

std::string Record(int level, int page, const std::string& title) {
  return Justified(level, 2) + '|' + Justified(page, 10) + '|' + title + "\r\n";
}

std::string ScratchFolder::Write(const std::string& name, const std::string& bytes) const {
  const std::filesystem::path path = nvtest::Utf8Path(File(name));
  std::filesystem::create_directories(path.parent_path());
  // The temporary stream closes with this statement, before the path is returned.
  std::ofstream(path, std::ios::binary) << bytes;
  return File(name);
}

void ScratchFolder::MakeFolder(const std::string& name) const {
  std::filesystem::create_directories(nvtest::Utf8Path(File(name)));
}

}  // namespace vexbed::core::test
