// Window positions and sizes kept in the INI file, one section per window
// procedure ("Main", "TestBed", "About"), keys "Maximize", "Minimize", "XPos",
// "YPos", "Width", "Height", positions and sizes in window units.
#pragma once

#include <QString>

namespace vexbed {
class IniFile;
}
class QWidget;

namespace vexbed {

// The INI file "Vexbed.INI" in the current folder at start-up.
QString IniFilePath();

struct PlacedWindow {
  QWidget* window;      // the top-level window or the MDI child's frame
  QString section;      // "Main", "TestBed", "About"
  bool resizable;       // only a resizable window stores its size
};

// Writes the state the window closes in: always "Maximize" and "Minimize";
// the position only for a normal window; its size only when it is resizable
// as well. Keys not written keep what they held.
void SavePlacement(IniFile& ini, const PlacedWindow& placed);

// Shows the window as its section says. A section without a valid
// "Maximize" entry leaves the window where and as large as it is. True when
// the section gave the window its position.
bool RestorePlacement(const IniFile& ini, const PlacedWindow& placed);

}  // namespace vexbed
