// The buttons of the Retrieve PDF Metadata/Text tab. Each makes its library
// calls (on the window's worker thread) and returns the messages to show.
#pragma once

#include "core/message.h"
#include "core/sample_paths.h"

namespace vexbed::core {

// The longest metadata value the popup shows as it is.
inline constexpr int kMetadataShownBytes = 220;
inline constexpr int kMetadataValueBytes = 2048;

Messages TestConnection(const SamplePaths& p);      // ?BUTTON1 (the paths unused)
Messages RetrievePageCount(const SamplePaths& p);   // ?BUTTON1:2
Messages CheckBadPdf(const SamplePaths& p);         // ?BUTTON1:5
Messages RetrieveMetadata(const SamplePaths& p);    // ?BUTTON1:15
Messages SearchSinglePage(const SamplePaths& p);    // ?BUTTON1:12
Messages SearchWholePdf(const SamplePaths& p);      // ?BUTTON1:17

}  // namespace vexbed::core
