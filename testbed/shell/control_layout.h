// Builds a window's controls from one of the core's tables: kind, label
// (the object name), text, and position and size in window units, measured
// from the window's top left, exactly as the window is laid out.
#pragma once

#include <QPoint>
#include <span>

#include "common/window_units.h"
#include "core/testbed_controls.h"

class QWidget;

namespace vexbed {

// Creates the controls as children of `parent`, whose top left lies at
// `parent_origin` (window pixels) within the window.
void PlaceControls(QWidget* parent, QPoint parent_origin, const WindowUnits& units,
                   std::span<const core::PlacedControl> controls);

}  // namespace vexbed
