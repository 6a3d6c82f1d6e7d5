// Where a page lands on the printable area: fitted whole, shape kept in
// physical units, and centred.
#pragma once

#include <cstdint>

#include "print_module/print_module_interface.h"

namespace nv::print {

struct PagePlacement {
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
};

// page_width and page_height are in points, finite and above 0; every
// measure is at least 1. The page is enlarged or reduced, never turned.
PagePlacement FitAndCentre(double page_width, double page_height, const NvPrintMeasures& device);

}  // namespace nv::print
