// The PDF Viewer tab's buttons (the core's table) connected to the viewer.
#pragma once

#include "common/window_flow.h"
#include "core/sample_paths.h"

class QWidget;

namespace vexbed {

// Connects the buttons found by their labels in `window`; `flow` is the
// window's, blocked while a viewer it opened is open.
// `paths` outlives the buttons; each press matches its file in the folder
// anew.
void ConnectViewerTab(QWidget* window, WindowFlow& flow, const core::SamplePaths& paths);

}  // namespace vexbed
