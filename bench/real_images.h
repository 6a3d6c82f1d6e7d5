// Real images for the benchmarks: the PNG wallpapers of Debian's
// plasma-workspace-wallpapers (digital paintings and photos up to
// 5120 x 2880, about half with an alpha channel).
#pragma once

#include <string>
#include <vector>

#include "harness.h"

namespace bench {

struct RealPng {
  std::string path;
  bool has_alpha = false;
};

// Every distinct PNG of the package (the same picture under several names
// counted once): from the installed package, or the package fetched with
// apt-get download and unpacked into the scratch folder once; empty when
// neither is possible.
std::vector<RealPng> RealWallpapers(const Context& context);

inline constexpr const char* kRealWallpaperPackage = "plasma-workspace-wallpapers";

}  // namespace bench
