// `vexbed --tour DIR`: shows the program without anyone at the keyboard. It
// makes the sample set in DIR when it is not there, opens the frame, each
// window and each tab in turn, presses the buttons of the Retrieve and Data
// Extraction tabs and of the batch tab, saves a picture of every window and
// message into DIR, and prints where they are.
#pragma once

#include <QString>

namespace vexbed {

// Runs the tour in the current application; returns the exit status.
int RunTour(const QString& folder);

}  // namespace vexbed
