/*
 * Finds source2e.pdf and cuts documents of a wanted length from it with qpdf. The lookup goes from
 * cheap to costly: the installed package's file listing, then an earlier unpacking in the scratch
 * folder, and only then a download. RealDocument repeats that lookup on each call and passes its
 * nullopt on.
 */
#include "real_document.h"

#include <filesystem>
#include <sstream>

namespace bench {
namespace {

std::optional<std::string> FindIn(const std::filesystem::path& folder) {
  if (!std::filesystem::exists(folder)) return std::nullopt;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().filename() == "source2e.pdf") return entry.path().string();
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> RealManual(const Context& context) {
  if (const auto listing = nvtest::CommandOutput(std::string("dpkg -L ") + kRealDocumentPackage)) {
    std::istringstream lines(*listing);
    for (std::string line; std::getline(lines, line);) {
      if (line.ends_with("/source2e.pdf")) return line;
    }
  }
  const std::filesystem::path unpacked = context.work / "unpacked";
  if (const auto found = FindIn(unpacked)) return found;
  const std::string folder = ShellQuote(context.work.string());
  // The wildcard stays outside the quotes so that the shell matches whatever version was
  // downloaded.
  if (!nvtest::CommandSucceeds("cd " + folder + " && apt-get download " + kRealDocumentPackage +
                               " && dpkg-deb -x " + kRealDocumentPackage + "_*.deb unpacked")) {
    return std::nullopt;
  }
  return FindIn(unpacked);
}

std::optional<std::string> RealDocument(const Context& context, int pages) {
  const auto source = RealManual(context);
  if (!source) return std::nullopt;
  // The page count is in the name, so 200 and 1000 pages give separate files, real-200.pdf and
  // real-1000.pdf.
  const std::string path = (context.work / ("real-" + std::to_string(pages) + ".pdf")).string();
  if (!nvtest::CommandSucceeds("qpdf --empty --pages " + ShellQuote(*source) + " 1-" +
                               std::to_string(pages) + " -- " + ShellQuote(path))) {
    return std::nullopt;
  }
  return path;
}

}  // namespace bench
