// The fixed text of the "Nolvane Overview" tab, lines separated by CR LF.
#pragma once

#include <QString>

namespace vexbed {

QString OverviewText();

}  // namespace vexbed
