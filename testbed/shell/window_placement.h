// Window positions and sizes kept in the INI file (the core's rules), read
// from and given to Qt windows.
#pragma once

#include <QString>

#include "core/ini_file.h"

class QWidget;

namespace vexbed {

// The INI file "Vexbed.INI" in the current folder at start-up.
QString IniFilePath();

struct PlacedWindow {
  QWidget* window;      // the top-level window or the MDI child's frame
  QString section;      // "Main", "TestBed", "About"
  bool resizable;       // only a resizable window stores its size
};

// Writes the state the window closes in and saves the file.
void SavePlacement(core::IniFile& ini, const PlacedWindow& placed);

// Shows the window as its section says. A section without a valid
// "Maximize" entry leaves the window where and as large as it is. True when
// the section gave the window its position.
bool RestorePlacement(const core::IniFile& ini, const PlacedWindow& placed);

}  // namespace vexbed
