// The controls of each tab of the TestBed window, at their designed places.
#pragma once

#include <span>

#include "shell/control_layout.h"

namespace vexbed {

std::span<const ControlSpec> BatchTabControls();
std::span<const ControlSpec> DataExtractionTabControls();
std::span<const ControlSpec> ViewerTabControls();
std::span<const ControlSpec> RetrieveTabControls();

}  // namespace vexbed
