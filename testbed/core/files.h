// Files named by UTF-8 paths, through the C++ standard library so that the
// same code runs on every system.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vexbed::core {

std::filesystem::path FsPath(std::string_view utf8);
std::string Utf8Path(const std::filesystem::path& path);

bool FileExists(const std::string& utf8);   // a file or folder of that name, links followed
bool IsFile(const std::string& utf8);       // a file, not a folder
// Deletes the file if there is one; false only when one stays.
bool RemoveFileIfThere(const std::string& utf8);

}  // namespace vexbed::core
