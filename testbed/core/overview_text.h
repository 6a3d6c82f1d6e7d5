// The fixed text of the "Nolvane Overview" tab, lines separated by CR LF.
#pragma once

#include <string>

namespace vexbed::core {

std::string OverviewText();

}  // namespace vexbed::core
