/*
 * Keeps an INI file as a list of lines and edits it in place. The constructor splits the bytes,
 * Find locates the section header, the key's line and the insert position in one pass, and both
 * Value and SetValue work from that result. Bytes joins the lines again, and Save writes them to a
 * second file that is then renamed over the first. Changes stay in memory until Save is called.
 */
#include "core/ini_file.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "core/files.h"
#include "core/text.h"

namespace vexbed::core {

namespace {

// The name of a "[name]" line, or none.
std::optional<std::string_view> SectionName(std::string_view line) {
  const std::string_view trimmed = Trimmed(line);
  if (trimmed.empty() || trimmed.front() != '[') return std::nullopt;
  const std::size_t close = trimmed.find(']');
  // A "[" without its "]" is no header, so such a line neither starts nor ends a section.
  if (close == std::string_view::npos) return std::nullopt;
  return Trimmed(trimmed.substr(1, close - 1));
}

// The key of a "key=value" line, or none.
std::optional<std::string_view> KeyName(std::string_view line) {
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos || equals == 0) return std::nullopt;
  return Trimmed(line.substr(0, equals));
}

std::string Entry(std::string_view key, std::string_view value) {
  return std::string(key) + '=' + std::string(value);
}

std::string ReadAll(const std::string& path) {
  std::ifstream file(FsPath(path), std::ios::binary);
  if (!file) return {};
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace

IniLines::IniLines(std::string_view bytes) {
  if (bytes.empty()) return;
  std::size_t start = 0;
  while (start <= bytes.size()) {
    const std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) {
      // A rest without "\n" still becomes a line, but an empty rest does not: "a\n" gives one
      // line, not two.
      if (start < bytes.size()) lines_.emplace_back(bytes.substr(start));
      break;
    }
    lines_.emplace_back(bytes.substr(start, end - start));
    start = end + 1;
  }
}

IniLines::Found IniLines::Find(std::string_view section, std::string_view key) const {
  Found found;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const std::optional<std::string_view> name = SectionName(lines_[i]);
    if (found.section >= 0 && name) break;  // the next section starts
    if (found.section < 0) {
      if (name && EqualIgnoringCase(*name, section)) found = {static_cast<std::ptrdiff_t>(i), -1, i + 1};
      continue;
    }
    if (!Trimmed(lines_[i]).empty()) found.end = i + 1;
    const std::optional<std::string_view> entry = KeyName(lines_[i]);
    if (found.key < 0 && entry && EqualIgnoringCase(*entry, key)) found.key = static_cast<std::ptrdiff_t>(i);
  }
  return found;
}

std::optional<std::string> IniLines::Value(std::string_view section, std::string_view key) const {
  const Found found = Find(section, key);
  if (found.key < 0) return std::nullopt;
  const std::string& line = lines_[static_cast<std::size_t>(found.key)];
  // Only the first "=" separates, so "a=b=c" has the value "b=c".
  return std::string(Trimmed(std::string_view(line).substr(line.find('=') + 1)));
}

void IniLines::SetValue(std::string_view section, std::string_view key, std::string_view value) {
  const Found found = Find(section, key);
  if (found.key >= 0) {
    // A line ended by CR LF stays so.
    std::string& line = lines_[static_cast<std::size_t>(found.key)];
    const bool carriage_return = !line.empty() && line.back() == '\r';
    // The whole line is built anew: the key takes the caller's spelling, and blanks around the old
    // "=" are gone.
    line = Entry(key, value) + (carriage_return ? "\r" : "");
  } else if (found.section >= 0) {
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(found.end), Entry(key, value));
  } else {
    // Sets the new section off with one blank line, unless there is nothing before it or the last
    // line is blank already.
    if (!lines_.empty() && !Trimmed(lines_.back()).empty()) lines_.emplace_back();
    lines_.push_back('[' + std::string(section) + ']');
    lines_.push_back(Entry(key, value));
  }
}

std::string IniLines::Bytes() const {
  std::string bytes;
  for (const std::string& line : lines_) bytes += line + '\n';
  return bytes;
}

// The base is initialised before path_, so `path` still holds its text when ReadAll uses it and is
// moved from only afterwards.
IniFile::IniFile(std::string path) : IniLines(ReadAll(path)), path_(std::move(path)) {}

bool IniFile::Save() const {
  const std::string fresh = path_ + ".new";
  {
    std::ofstream file(FsPath(fresh), std::ios::binary | std::ios::trunc);
    if (!file) return false;
    const std::string bytes = Bytes();
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a write that fails late, as on a full disk, shows in the
    // stream only after this call. Until the rename below, the old file keeps its content.
    file.close();
    if (!file) {
      RemoveFileIfThere(fresh);
      return false;
    }
  }
  std::error_code error;
  std::filesystem::rename(FsPath(fresh), FsPath(path_), error);
  if (error) RemoveFileIfThere(fresh);
  return !error;
}

}  // namespace vexbed::core
