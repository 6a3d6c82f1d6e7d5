// The viewer's part of `vexbed --tour`: from the PDF Viewer tab it opens
// Bookmarks.pdf in the viewer and takes pictures of a page in Fit Page and
// in Zoom In, of a find result and of the bookmark window, then closes the
// viewer.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace vexbed {

class WindowFlow;

using TakePicture = std::function<void(QWidget* window, const QString& name)>;

// `testbed` is the TestBed window and `flow` its flow; `done` runs once the
// viewer has closed, or at once when it did not open.
void TourViewer(QWidget* testbed, WindowFlow& flow, TakePicture take, std::function<void()> done);

}  // namespace vexbed
