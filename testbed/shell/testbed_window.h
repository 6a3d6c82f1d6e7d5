// The TestBed window: five tabs with one button per library operation,
// working on the sample files of the current folder. Each window calls the
// library from a worker thread of its own and stays disabled, with a busy
// cursor, until the call and its messages are done.
#pragma once

#include "common/window_flow.h"
#include "shell/child_window.h"
#include "core/sample_paths.h"

class QSpinBox;

namespace vexbed {

class TestBedWindow : public ChildWindow {
  Q_OBJECT

 public:
  explicit TestBedWindow(QWidget* parent = nullptr);

  const core::SamplePaths& Paths() const { return paths_; }
  WindowFlow& Flow() { return flow_; }

 protected:
  // A call or message still open: the window closes once it is done.
  bool DeferClose() override;

 private:
  void BuildControls();
  void ShowPaths();
  void ConnectButtons();
  void ExtractSelectedPage();

  core::SamplePaths paths_;
  WindowFlow flow_;
  QSpinBox* page_number_ = nullptr;
  bool close_pending_ = false;
};

}  // namespace vexbed
