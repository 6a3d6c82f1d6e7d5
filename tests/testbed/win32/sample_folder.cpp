/*
 * Gives each test a directory of its own under the system's temporary folder, fills it from the
 * sample set unless an empty one is asked for, and deletes it on destruction. The path stays the
 * same for the object's whole life, also across a reset.
 */
#include "sample_folder.h"

#include <windows.h>

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace vexbed::driver {

namespace {

std::filesystem::path FreshFolder() {
  // The process id separates parallel drivers and the counter separates folders within one, as in
  // vexbed-driver-1234-2. Remains under a reused id are removed first.
  static int made = 0;
  const std::filesystem::path path = std::filesystem::temp_directory_path() /
      (L"vexbed-driver-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++made));
  std::filesystem::remove_all(path);
  std::filesystem::create_directories(path);
  return path;
}

std::string Utf8Of(const std::filesystem::path& path) {
  const std::u8string utf8 = path.u8string();
  return std::string(utf8.begin(), utf8.end());
}

}  // namespace

SampleFolder::SampleFolder(bool empty) : path_(FreshFolder()) {
  if (!empty) Reset();
}

SampleFolder::~SampleFolder() {
  // The error code overload keeps a failed deletion from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void SampleFolder::Reset() const {
  // Checked before anything is deleted, so a missing variable leaves the folder's contents
  // untouched.
  const char* set = std::getenv("VEXBED_SAMPLE_SET");
  if (set == nullptr) throw std::runtime_error("VEXBED_SAMPLE_SET names no sample set");
  for (const auto& entry : std::filesystem::directory_iterator(path_)) std::filesystem::remove_all(entry.path());
  std::filesystem::copy(std::filesystem::u8path(set), path_, std::filesystem::copy_options::recursive);
}

std::string SampleFolder::Utf8() const { return Utf8Of(path_); }

std::string SampleFolder::ShortForm() const {
  wchar_t short_form[MAX_PATH] = {};
  const DWORD units = GetShortPathNameW(path_.c_str(), short_form, MAX_PATH);
  return Utf8Of(std::filesystem::path(std::wstring(short_form, units)));
}

void SampleFolder::Remove(const std::string& name) const {
  std::filesystem::remove_all(path_ / std::filesystem::u8path(name));
}

}  // namespace vexbed::driver
