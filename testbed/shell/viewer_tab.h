// The five buttons of the TestBed window's PDF Viewer tab: each opens the
// viewer on its sample file when the file exists. The two buttons for the
// combined JPEG PDF ask for the JPEG batch first when it is missing; the
// other three then do nothing.
#pragma once

#include "common/window_flow.h"
#include "shell/sample_files.h"

class QWidget;

namespace vexbed {

// Connects the buttons found by their labels in `window`; `flow` is the
// window's, blocked while a viewer it opened is open.
// `paths` outlives the buttons; each press matches its file in the folder
// anew.
void ConnectViewerTab(QWidget* window, WindowFlow& flow, const SamplePaths& paths);

}  // namespace vexbed
