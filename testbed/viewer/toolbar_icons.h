// The pictures of the viewer's toolbar buttons, drawn by the program itself.
#pragma once

#include <QIcon>

#include "core/viewer_layout.h"

namespace vexbed {

QIcon ToolbarIcon(core::ToolbarPicture picture);

}  // namespace vexbed
