/*
 * Joins each button in the core's table to a press that asks the core what to do, then shows its
 * message, opens the viewer, or does both.
 */
#include "shell/viewer_tab.h"

#include <QPushButton>

#include "common/core_bridge.h"
#include "core/viewer_tab.h"
#include "viewer/viewer_window.h"

namespace vexbed {

void ConnectViewerTab(QWidget* window, WindowFlow& flow, const core::SamplePaths& paths) {
  for (const core::ViewerButton& button : core::ViewerButtons()) {
    auto* control = window->findChild<QPushButton*>(QLatin1String(button.label));
    // flow is held by reference, so it must last while the buttons can be pressed.
    QObject::connect(control, &QPushButton::clicked, window, [&button, &flow, &paths] {
      const core::ViewerPress press = core::PressViewerButton(button, paths.Found());
      if (press.message) flow.Show({FromCore(*press.message)});
      if (press.request) ViewerWindow::Open(flow, *press.request);
    });
  }
}

}  // namespace vexbed
