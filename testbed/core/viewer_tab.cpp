/*
 * Maps a button press to a message, a request to open the viewer, or nothing; the two optionals
 * are not both set. Each table entry holds a pointer to a SamplePaths member instead of a path, so
 * the file is looked up in the caller's `found` at the press and the table can stay constexpr.
 */
#include "core/viewer_tab.h"

#include <array>

#include "core/files.h"

namespace vexbed::core {

namespace {

using P = SamplePaths;

constexpr std::array kButtons = {
    ViewerButton{"?BUTTON1:10", &P::jpg_combined, nullptr, true, WhenMissing::kAskForBatch},
    ViewerButton{"?BUTTON1:11", &P::jpg_combined, "Print Button Disabled", false, WhenMissing::kAskForBatch},
    ViewerButton{"?BUTTON1:22", &P::good_pdf_view, nullptr, true, WhenMissing::kNothing},
    ViewerButton{"?BUTTON1:13", &P::textsearch_pdf, nullptr, true, WhenMissing::kNothing},
    ViewerButton{"?BUTTON1:21", &P::bookmarks_pdf, nullptr, true, WhenMissing::kNothing},
};

const Message kRunTheBatchFirst{
    "Error",
    "First, open the Batch Image -> PDF tab and run Combine folder of .JPG images to a single .PDF. "
    "Then return here to view the combined PDF."};

}  // namespace

std::span<const ViewerButton> ViewerButtons() { return kButtons; }

ViewerPress PressViewerButton(const ViewerButton& button, const SamplePaths& found) {
  const std::string& file = found.*button.file;
  if (!FileExists(file)) {
    if (button.missing == WhenMissing::kAskForBatch) return {kRunTheBatchFirst, std::nullopt};
    return {};
  }
  ViewerRequest request{file, {}, true, button.print_allowed};
  // The flag must be cleared together with setting the title, since ViewerCaption ignores the
  // title while keep_caption is true.
  if (button.title != nullptr) {
    request.title = button.title;
    request.keep_caption = false;
  }
  return {std::nullopt, request};
}

}  // namespace vexbed::core
