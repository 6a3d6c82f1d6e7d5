// The controls of each tab of the TestBed window, at their designed places.
#pragma once

#include <span>

#include "shell/control_layout.h"

namespace vexbed {

std::span<const PlacedControl> BatchTabControls();
std::span<const PlacedControl> DataExtractionTabControls();
std::span<const PlacedControl> ViewerTabControls();
std::span<const PlacedControl> RetrieveTabControls();

}  // namespace vexbed
