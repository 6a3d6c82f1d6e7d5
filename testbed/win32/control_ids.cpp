/*
 * Turns control labels into window ids and back by position in the layout tables, using a block of
 * 100 ids for each tab.
 */
#include "win32/control_ids.h"

#include <cstring>

namespace vexbed::win32 {

namespace {

// Index 2 on the viewer tab, tab 3, gets 100 + 3 * 100 + 2 = 402, and 402 - 100 = 302 splits back
// into 3 and 2. A table of more than 100 entries would run into the next tab's ids.
constexpr int kFirstTableId = 100;
constexpr int kIdsPerTab = 100;

}  // namespace

std::span<const core::PlacedControl> TabControls(TestBedTab tab) {
  switch (tab) {
    case kBatchTab: return core::BatchTabControls();
    case kExtractionTab: return core::DataExtractionTabControls();
    case kViewerTab: return core::ViewerTabControls();
    case kRetrieveTab: return core::RetrieveTabControls();
    default: return {};
  }
}

int ControlId(const char* label) {
  for (int tab = kOverviewTab; tab < kTabCount; ++tab) {
    const auto controls = TabControls(static_cast<TestBedTab>(tab));
    for (std::size_t index = 0; index < controls.size(); ++index) {
      if (std::strcmp(controls[index].label, label) == 0) {
        return kFirstTableId + tab * kIdsPerTab + static_cast<int>(index);
      }
    }
  }
  return 0;
}

const char* ControlLabel(int id) {
  const int tab = (id - kFirstTableId) / kIdsPerTab;
  const int index = (id - kFirstTableId) % kIdsPerTab;
  // An id such as 10 gives tab 0 and index -90, so the lower bound must be tested on the id
  // itself.
  if (id < kFirstTableId || tab >= kTabCount) return nullptr;
  const auto controls = TabControls(static_cast<TestBedTab>(tab));
  return index < static_cast<int>(controls.size()) ? controls[index].label : nullptr;
}

}  // namespace vexbed::win32
