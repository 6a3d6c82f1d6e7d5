// The buttons of the Data Extraction tab (the merge button aside). Each runs
// its library calls on the window's worker thread and returns the messages.
#pragma once

#include "common/window_flow.h"
#include "shell/sample_files.h"

namespace vexbed {

inline constexpr int kPageTextBytes = 8192;

Messages ExtractPageOneToJpg(const SamplePaths& p);                  // ?BUTTON1:3
Messages ExtractPageThreeToPdf(const SamplePaths& p);                // ?BUTTON1:4
Messages ExtractSelectedPageToJpg(const SamplePaths& p, int page);   // ?BUTTON2
Messages ExtractSelectedPages(const SamplePaths& p);                 // ?BUTTON1:14
Messages SplitIntoPages(const SamplePaths& p);                       // ?BUTTON1:18
Messages ExtractBookmarks(const SamplePaths& p);                     // ?BUTTON1:20
Messages ExtractPageText(const SamplePaths& p);                      // ?BUTTON1:19

}  // namespace vexbed
