// The TestBed window's controls made from the layout tables: every control
// of a tab is a child of the window at its designed place, shown while its
// tab is selected, over the tab control.
#pragma once

#include <windows.h>

#include <array>
#include <set>
#include <span>
#include <vector>

#include "core/testbed_controls.h"
#include "win32/control_ids.h"

namespace vexbed::win32 {

class TestBedControls {
 public:
  TestBedControls();
  ~TestBedControls();
  TestBedControls(const TestBedControls&) = delete;
  TestBedControls& operator=(const TestBedControls&) = delete;

  // Makes the tab's controls in `window`, hidden unless `shown`.
  void Make(HWND window, TestBedTab tab, bool shown);
  void ShowTab(TestBedTab tab);

  // The brush and colours of a static or read-only control; nullptr when it
  // takes the window's.
  HBRUSH Colour(HWND control, HDC dc) const;

 private:
  HWND MakeOne(HWND window, const core::PlacedControl& placed);

  std::array<std::vector<HWND>, kTabCount> tabs_;
  std::set<HWND> on_box_;    // drawn on the light yellow box
  std::set<HWND> captions_;  // maroon text
  std::set<HWND> boxes_;
  HBRUSH box_brush_;
};

}  // namespace vexbed::win32
