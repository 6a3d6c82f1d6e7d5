// The five buttons of the TestBed window's PDF Viewer tab: each opens the
// viewer on its sample file when the file exists. The two buttons for the
// combined JPEG PDF ask for the JPEG batch first when it is missing; the
// other three then do nothing.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "core/message.h"
#include "core/sample_paths.h"
#include "core/viewer_start.h"

namespace vexbed::core {

enum class WhenMissing { kAskForBatch, kNothing };

struct ViewerButton {
  const char* label;            // "?BUTTON1:10" and so on
  std::string SamplePaths::*file;
  const char* title;            // null: the viewer keeps its caption
  bool print_allowed;
  WhenMissing missing;
};
std::span<const ViewerButton> ViewerButtons();

// What a press does: show a message, open the viewer, or neither.
struct ViewerPress {
  std::optional<Message> message;
  std::optional<ViewerRequest> request;
};

// `found`: the window's paths matched in the folder as it is now.
ViewerPress PressViewerButton(const ViewerButton& button, const SamplePaths& found);

}  // namespace vexbed::core
