// The frame's menu commands as WM_COMMAND ids, and the first id the MDI
// client gives the entries of the window list.
#pragma once

#include "core/shell_layout.h"

namespace vexbed::win32 {

inline constexpr unsigned kFirstCommandId = 100;

constexpr unsigned CommandId(core::MenuCommand command) {
  return kFirstCommandId + static_cast<unsigned>(command);
}

inline constexpr unsigned kCommandTestBed = CommandId(core::MenuCommand::kOpenTestBed);
inline constexpr unsigned kCommandAbout = CommandId(core::MenuCommand::kAbout);
inline constexpr unsigned kCommandExit = CommandId(core::MenuCommand::kExit);
inline constexpr unsigned kCommandLast = CommandId(core::MenuCommand::kAbout);

inline constexpr unsigned kFirstWindowListId = 50000;

}  // namespace vexbed::win32
