// The buttons of the Retrieve PDF Metadata/Text tab. Each runs its library
// calls (on the window's worker thread) and returns the messages to show.
#pragma once

#include <QString>

#include "common/window_flow.h"
#include "shell/sample_files.h"

namespace vexbed {

// The longest metadata value the popup shows as it is.
inline constexpr int kMetadataShownBytes = 220;
inline constexpr int kMetadataValueBytes = 2048;

Messages TestConnection();                          // ?BUTTON1
Messages RetrievePageCount(const SamplePaths& p);   // ?BUTTON1:2
Messages CheckBadPdf(const SamplePaths& p);         // ?BUTTON1:5
Messages RetrieveMetadata(const SamplePaths& p);    // ?BUTTON1:15
Messages SearchSinglePage(const SamplePaths& p);    // ?BUTTON1:12
Messages SearchWholePdf(const SamplePaths& p);      // ?BUTTON1:17

// A result the button does not put into words: "NAME returned N".
QString Returned(const char* export_name, int result);

}  // namespace vexbed
