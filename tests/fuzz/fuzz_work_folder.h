// A scratch folder for the fuzz targets that go through the exports: the
// input file and an output folder, removed when the fuzzer exits.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace fuzzing {

inline std::string MakeWorkFolder() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base != nullptr ? base : "/tmp") + "/nolvane-fuzz-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) std::abort();
  mkdir((pattern + "/out").c_str(), 0777);
  return pattern;
}

// Never destroyed, so the removal at exit can still name it.
inline const std::string& WorkFolder() {
  static const std::string* folder = [] {
    auto* made = new std::string(MakeWorkFolder());
    std::atexit([] {
      const std::string command = "rm -rf '" + WorkFolder() + "'";
      if (std::system(command.c_str()) != 0) std::fputs("could not remove the work folder\n", stderr);
    });
    return made;
  }();
  return *folder;
}

inline std::string WriteInput(const uint8_t* data, size_t size) {
  const std::string path = WorkFolder() + "/input";
  FILE* file = std::fopen(path.c_str(), "wb");
  std::fwrite(data, 1, size, file);
  std::fclose(file);
  return path;
}

inline void AbortOnViolations(const std::vector<std::string>& violations) {
  if (violations.empty()) return;
  for (const std::string& violation : violations) std::fprintf(stderr, "violated: %s\n", violation.c_str());
  std::abort();
}

}  // namespace fuzzing
