/*
 * Resolves fixture names, writes and lists scratch files, and loads the pixels a decoded image is
 * compared with. Paths travel as UTF-8 strings and become filesystem paths only where they are
 * used. Set-up that fails throws, which ends the test at its cause, while TempFolder's clean-up
 * ignores errors.
 */
#include "windows_fixtures.h"

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/guid.h"
#include "samples/temp_folder.h"

namespace nvwin {

std::string Fixture(const std::string& name) {
  const char* folder = std::getenv("NOLVANE_WINDOWS_FIXTURES");
  if (folder == nullptr) throw std::runtime_error("NOLVANE_WINDOWS_FIXTURES is not set");
  return nvtest::Utf8Name(std::filesystem::absolute(nvtest::Utf8Path(folder) / name));
}

void WriteBytes(const std::string& utf8_path, const std::string& bytes) {
  std::ofstream out(nvtest::Utf8Path(utf8_path), std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A failed open leaves the stream in a failed state, so this check also catches a path that
  // cannot be opened.
  if (!out) throw std::runtime_error("cannot write " + utf8_path);
}

TempFolder::TempFolder() {
  const auto guid = nv::platform::NewGuidText();
  if (!guid) throw std::runtime_error("no GUID");
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("nvwin-" + *guid);
  std::filesystem::create_directories(folder);
  path_ = nvtest::Utf8Name(folder);
}

TempFolder::~TempFolder() {
  // The error_code overload keeps a file that cannot be removed from throwing out of the
  // destructor.
  std::error_code ignored;
  std::filesystem::remove_all(nvtest::Utf8Path(path_), ignored);
}

std::vector<std::string> TempFolder::Names() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(nvtest::Utf8Path(path_))) {
    names.push_back(nvtest::Utf8Name(entry.path().filename()));
  }
  // Directory iteration has no specified order.
  std::sort(names.begin(), names.end());
  return names;
}

Pixels ExpectedPixels(const std::string& name) {
  const std::string bytes = nvtest::ReadFile(Fixture(name));
  std::istringstream header(bytes);
  Pixels pixels;
  header >> pixels.width >> pixels.height;
  // The pixels start right after the first newline: "2 1\n" puts start at 4, and 2 * 1 * 4 = 8
  // bytes must follow.
  const size_t start = bytes.find('\n') + 1;
  pixels.bgra.assign(bytes.begin() + static_cast<std::ptrdiff_t>(start), bytes.end());
  if (pixels.bgra.size() != size_t{pixels.width} * pixels.height * 4) {
    throw std::runtime_error("bad pixel file " + name);
  }
  return pixels;
}

bool RunningUnderWine() {
  // GetModuleHandleW adds no reference, so there is nothing to free.
  const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

}  // namespace nvwin
