/*
 * Collects the wallpaper PNGs and reduces them to distinct pictures. The paths come from the
 * installed package or, failing that, from a copy unpacked in the scratch folder; they are then
 * sorted, filtered and read whole, both to detect duplicates and to look up the alpha flag. With
 * no source the result is an empty list.
 */
#include "real_images.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>

#include "samples/temp_folder.h"

namespace bench {
namespace {

namespace fs = std::filesystem;

// Colour type 4 or 6 in the IHDR chunk (byte 25 of the file).
bool HasAlphaChannel(const std::string& png) { return png.size() > 25 && (png[25] & 4) != 0; }

std::vector<std::string> PngsUnder(const fs::path& folder) {
  std::vector<std::string> paths;
  if (!fs::exists(folder)) return paths;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == ".png") paths.push_back(entry.path().string());
  }
  return paths;
}

std::vector<std::string> InstalledOrUnpacked(const Context& context) {
  if (nvtest::CommandSucceeds(std::string("dpkg -s ") + kRealWallpaperPackage + " >/dev/null 2>&1")) {
    return PngsUnder("/usr/share/wallpapers");
  }
  const fs::path unpacked = context.work / "wallpapers";
  // An existing folder is taken as it is, so later calls do not download again.
  if (!fs::exists(unpacked)) {
    const std::string folder = ShellQuote(context.work.string());
    nvtest::CommandSucceeds("cd " + folder + " && apt-get download " + kRealWallpaperPackage +
                            " >/dev/null 2>&1 && dpkg-deb -x " + kRealWallpaperPackage + "_*.deb wallpapers");
  }
  return PngsUnder(unpacked);
}

}  // namespace

std::vector<RealPng> RealWallpapers(const Context& context) {
  auto paths = InstalledOrUnpacked(context);
  // Sorting first makes the choice among identical files repeatable: the first path in order is
  // kept.
  std::sort(paths.begin(), paths.end());
  std::set<std::pair<size_t, size_t>> seen;  // size and hash of the bytes
  std::vector<RealPng> pngs;
  for (const auto& path : paths) {
    if (path.find("screenshot") != std::string::npos) continue;  // the package's previews
    const std::string bytes = nvtest::ReadFile(path);
    // The insert fails when an equal size and hash were seen before, which skips the duplicate.
    if (!seen.insert({bytes.size(), std::hash<std::string>{}(bytes)}).second) continue;
    pngs.push_back({path, HasAlphaChannel(bytes)});
  }
  return pngs;
}

}  // namespace bench
