// A fresh folder holding the test bed's sample set, for one run of
// Vexbed.exe, deleted afterwards.
#pragma once

#include <filesystem>
#include <string>

namespace vexbed::driver {

class SampleFolder {
 public:
  // Copies the set from the folder VEXBED_SAMPLE_SET names; with `empty`, a
  // folder without samples.
  explicit SampleFolder(bool empty = false);
  ~SampleFolder();
  SampleFolder(const SampleFolder&) = delete;
  SampleFolder& operator=(const SampleFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // The folder as the TestBed shows it: in short (8.3) form, as UTF-8.
  std::string ShortForm() const;
  std::string Utf8() const;
  void Remove(const std::string& name) const;
  // Back to a fresh copy of the sample set, in the same folder.
  void Reset() const;

 private:
  std::filesystem::path path_;
};

}  // namespace vexbed::driver
