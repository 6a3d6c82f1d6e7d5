/*
 * Settles the resolution of a print job in dots per inch. PrintResolution takes the one among the
 * job's options, else the queue's default from CUPS, else kFinestResolution, which also caps the
 * other two. Where the two directions differ, the coarser one counts.
 */
#include "print_resolution.h"

#include <cups/cups.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace nvprint {
namespace {

constexpr double kCentimetresPerInch = 2.54;

// The digits must fill the whole text: "", "0", "600a" and a number too large for int all give
// nothing.
std::optional<int> Whole(std::string_view digits) {
  int value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size() || value < 1) return std::nullopt;
  return value;
}

// The queue's default resolution, as its driver reports it to CUPS.
std::optional<int> QueueDefault(const char* destination) {
  cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, destination, nullptr);
  if (dest == nullptr) return std::nullopt;
  std::optional<int> dots;
  if (cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest)) {
    if (ipp_attribute_t* found =
            cupsFindDestDefault(CUPS_HTTP_DEFAULT, dest, info, "printer-resolution")) {
      int down = 0;
      ipp_res_t units = IPP_RES_PER_INCH;
      const int across = ippGetResolution(found, 0, &down, &units);
      const int coarser = std::min(across, down);
      // A zero in either direction leaves the default unknown.
      if (coarser > 0)
        dots = units == IPP_RES_PER_INCH
                   ? coarser
                   : static_cast<int>(std::lround(coarser * kCentimetresPerInch));
    }
    // The attribute found above belongs to info, so it is read before this.
    cupsFreeDestInfo(info);
  }
  cupsFreeDests(1, dest);
  return dots;
}

// What the user chose in the printer's properties, if anything.
std::optional<int> Chosen(const SpoolSettings& settings) {
  for (const auto& [name, value] : settings.options) {
    // The first option with either name decides. If its text cannot be read, the queue's default
    // is asked instead.
    if (name == "Resolution" || name == "printer-resolution") return DotsPerInch(value.toStdString());
  }
  return std::nullopt;
}

}  // namespace

// "600x300dpi" gives 300, and "236dpcm" gives 236 * 2.54 = 599.44, rounded to 599. Text without a
// unit is refused.
std::optional<int> DotsPerInch(std::string_view text) {
  double per_inch = 1;
  if (text.ends_with("dpi")) {
    text.remove_suffix(3);
  } else if (text.ends_with("dpcm")) {
    text.remove_suffix(4);
    per_inch = kCentimetresPerInch;
  } else {
    return std::nullopt;
  }
  const size_t cross = text.find('x');
  // Without an "x", cross is npos and the whole text is taken, so "600dpi" counts for both
  // directions.
  const auto across = Whole(text.substr(0, cross));
  const auto down = cross == std::string_view::npos ? across : Whole(text.substr(cross + 1));
  if (!across || !down) return std::nullopt;
  return static_cast<int>(std::lround(std::min(*across, *down) * per_inch));
}

int PrintResolution(const SpoolSettings& settings) {
  auto own = Chosen(settings);
  if (!own) own = QueueDefault(settings.destination.constData());
  return std::min(own.value_or(kFinestResolution), kFinestResolution);
}

}  // namespace nvprint
