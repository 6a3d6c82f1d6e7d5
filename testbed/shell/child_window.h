// Closing a window that lives inside the frame: its MDI frame closes, which
// asks the window itself first.
#pragma once

class QWidget;

namespace vexbed {

void CloseChildWindow(QWidget* content);

}  // namespace vexbed
