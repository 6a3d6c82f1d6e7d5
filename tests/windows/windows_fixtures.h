// What the Windows tests share: the folder of fixture files the Linux build
// made (NOLVANE_WINDOWS_FIXTURES), a fresh folder per test, and the
// expected pixels written beside each image.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace nvwin {

// A fixture file's path, for the library (UTF-8).
std::string Fixture(const std::string& name);

void WriteBytes(const std::string& utf8_path, const std::string& bytes);

// A new empty folder under the system's temporary folder, removed with
// everything in it when the object goes.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "\\" + name; }
  // The names in the folder, sorted.
  std::vector<std::string> Names() const;

 private:
  std::string path_;
};

struct Pixels {
  uint32_t width = 0, height = 0;
  std::vector<uint8_t> bgra;  // rows top to bottom
};

// True under Wine (its ntdll exports wine_get_version), for the rows where
// Wine's imaging component does less than Windows'.
bool RunningUnderWine();

// Reads a "width height\n" + BGRA file written by the fixture maker.
Pixels ExpectedPixels(const std::string& name);

}  // namespace nvwin
