// The buttons of the Data Extraction tab (the merge button aside, see
// batch_actions.h). Each makes its library calls on the window's worker
// thread and returns the messages.
#pragma once

#include "core/message.h"
#include "core/sample_paths.h"

namespace vexbed::core {

inline constexpr int kPageTextBytes = 8192;

Messages ExtractPageOneToJpg(const SamplePaths& p);                  // ?BUTTON1:3
Messages ExtractPageThreeToPdf(const SamplePaths& p);                // ?BUTTON1:4
// ?BUTTON2, with the page number the spin holds; the front end sets the
// spin back to 0 afterwards.
Messages ExtractSelectedPageToJpg(const SamplePaths& p, int page);
Messages ExtractSelectedPages(const SamplePaths& p);                 // ?BUTTON1:14
Messages SplitIntoPages(const SamplePaths& p);                       // ?BUTTON1:18
Messages ExtractBookmarks(const SamplePaths& p);                     // ?BUTTON1:20
Messages ExtractPageText(const SamplePaths& p);                      // ?BUTTON1:19

}  // namespace vexbed::core
