// The TestBed window's control ids, found from the controls' labels in the
// layout tables, so that the program and its test driver agree on them.
#pragma once

#include <span>

#include "core/testbed_controls.h"

namespace vexbed::win32 {

enum TestBedTab : int { kOverviewTab, kBatchTab, kExtractionTab, kViewerTab, kRetrieveTab, kTabCount };

// The controls on a tab, as the layout places them (none on the overview).
std::span<const core::PlacedControl> TabControls(TestBedTab tab);

// The id of the control with that label, or 0 when no table holds it.
int ControlId(const char* label);
// The label of the control with that id, or nullptr.
const char* ControlLabel(int id);

// The controls that are neither in the tables nor move with a tab.
inline constexpr int kSheetId = 10;         // ?SHEET1
inline constexpr int kCloseId = 1;          // ?CLOSE, the window's IDOK
inline constexpr int kOverviewTextId = 11;  // ?LOC:OVERVIEWTEXTBOX
inline constexpr int kPageNumberId = 12;    // ?LOC:PAGENUMBER
inline constexpr int kPageNumberSpinId = 13;

}  // namespace vexbed::win32
