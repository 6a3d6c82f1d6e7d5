/*
 * Turns a tool's label into its control id by its place in the layout; 0 when no label matches.
 */
#include <cstring>

#include "core/viewer_layout.h"
#include "win32/viewer.h"
#include "win32/viewer_window.h"

namespace vexbed::win32 {

int ViewerToolId(const char* label) {
  const auto tools = core::ViewerTools();
  for (std::size_t index = 0; index < tools.size(); ++index) {
    if (std::strcmp(tools[index].label, label) == 0) return kFirstToolId + static_cast<int>(index);
  }
  return 0;
}

}  // namespace vexbed::win32
