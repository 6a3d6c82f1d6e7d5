// The pictures of the viewer's toolbar buttons, drawn by the program itself.
#pragma once

#include <QIcon>

namespace vexbed {

enum class ToolbarPicture { kFirstPage, kPreviousPage, kNextPage, kLastPage, kPrinter, kMagnifier, kClose };

QIcon ToolbarIcon(ToolbarPicture picture);

}  // namespace vexbed
