// `--open-viewer FILE` with `--viewer-job find:TEXT` or `--viewer-job print`:
// once the frame is up, the first TestBed window opens the viewer on FILE,
// which starts a find of TEXT or prints the file (accepting the print dialog
// as it opens, on the printer it offers). A line on standard output tells
// when the job runs. For tests that drive the program from outside, such as
// stopping it by a signal in the middle of a job; hidden from --help.
#pragma once

#include <QString>

namespace vexbed {

class MainFrame;

struct ViewerJob {
  QString file;
  QString job;  // "find:TEXT" or "print"
};

// Starts the job once the event loop runs.
void StartViewerJob(MainFrame& frame, const ViewerJob& job);

}  // namespace vexbed
