// The INI file as Windows' profile calls keep it: a value is read from the
// first matching key of the first matching section (names compared ignoring
// case), and writing one changes only that key's line, adding the key or the
// section at the end when missing. Every other line, damaged or foreign, is
// written back byte for byte.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexbed::core {

class IniLines {
 public:
  IniLines() = default;
  // The file's bytes, lines ended by "\n" (a CR before it stays in its line).
  explicit IniLines(std::string_view bytes);

  // The value without white space around it; none when the key is missing.
  std::optional<std::string> Value(std::string_view section, std::string_view key) const;
  void SetValue(std::string_view section, std::string_view key, std::string_view value);
  // The bytes to write: every line followed by "\n".
  std::string Bytes() const;

 private:
  struct Found {
    std::ptrdiff_t section = -1;  // the header's line, -1 when missing
    std::ptrdiff_t key = -1;      // the key's line, -1 when missing
    std::size_t end = 0;          // the line after the section's last entry
  };
  Found Find(std::string_view section, std::string_view key) const;

  std::vector<std::string> lines_;  // without their "\n"
};

class IniFile : public IniLines {
 public:
  // Reads the file (a UTF-8 path); a missing or unreadable one reads as empty.
  explicit IniFile(std::string path);

  // Writes the lines back through a new file that replaces the old one; the
  // file is made by the first save.
  bool Save() const;

 private:
  std::string path_;
};

}  // namespace vexbed::core
