#include "render/print_fit.h"

#include <algorithm>
#include <cmath>

namespace nv::print {
namespace {

// std::round rounds halves away from zero, as the device arithmetic wants.
int32_t RoundedWithin(double exact, int32_t limit) {
  return static_cast<int32_t>(std::clamp(std::round(exact), 1.0, static_cast<double>(limit)));
}

}  // namespace

PagePlacement FitAndCentre(double page_width, double page_height, const NvPrintMeasures& device) {
  // Device pixels per point differ across and down on some printers; these
  // products keep the page's physical shape.
  const double across = device.dots_per_inch_x * page_width;
  const double down = device.dots_per_inch_y * page_height;
  const double scale =
      std::min(device.printable_width / across, device.printable_height / down);
  PagePlacement placement;
  placement.width = RoundedWithin(scale * across, device.printable_width);
  placement.height = RoundedWithin(scale * down, device.printable_height);
  placement.x = (device.printable_width - placement.width) / 2;
  placement.y = (device.printable_height - placement.height) / 2;
  return placement;
}

}  // namespace nv::print
