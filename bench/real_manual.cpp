/*
 * Looks up source2e.pdf in the installed package's file list, then in the scratch folder,
 * downloading and unpacking the package there if that folder does not exist yet.
 */
#include "real_manual.h"

#include <filesystem>
#include <sstream>

namespace bench {

std::optional<std::string> FindRealManual(const Context& context) {
  if (const auto listing = nvtest::CommandOutput(std::string("dpkg -L ") + kManualPackage)) {
    std::istringstream lines(*listing);
    for (std::string line; std::getline(lines, line);) {
      if (line.ends_with("/source2e.pdf")) return line;
    }
  }
  const auto unpacked = context.work / "unpacked";
  // Only the folder's existence is tested: if it is there without the PDF, the result is nullopt
  // and no download is tried.
  if (!std::filesystem::exists(unpacked)) {
    const std::string folder = ShellQuote(context.work.string());
    if (!nvtest::CommandSucceeds("(cd " + folder + " && apt-get download " + kManualPackage +
                                 " && dpkg-deb -x " + kManualPackage + "_*.deb unpacked)")) {
      return std::nullopt;
    }
  }
  for (const auto& entry : std::filesystem::recursive_directory_iterator(unpacked)) {
    if (entry.path().filename() == "source2e.pdf") return entry.path().string();
  }
  return std::nullopt;
}

}  // namespace bench
