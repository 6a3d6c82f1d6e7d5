/*
 * Moves a window's place between Qt pixels and the units kept in the INI file, leaving it to the
 * core what is written and what counts as valid. Saving and restoring both measure by
 * WindowFont(), not by the window's own font, so the units convert back by the same measure.
 */
#include "shell/window_placement.h"

#include <QDir>
#include <QWidget>
#include <optional>

#include "common/core_bridge.h"
#include "common/window_units.h"
#include "core/window_placement.h"

namespace vexbed {

QString IniFilePath() { return QDir::current().absoluteFilePath(QLatin1String(core::kIniFileName)); }

void SavePlacement(core::IniFile& ini, const PlacedWindow& placed) {
  const QWidget& window = *placed.window;
  const WindowUnits units(WindowFont());
  const core::PlacementState state{
      window.isMaximized(), window.isMinimized(),
      {units.UnitsAcross(window.x()), units.UnitsDown(window.y()), units.UnitsAcross(window.width()),
       units.UnitsDown(window.height())}};
  core::WritePlacement(ini, ToCore(placed.section), state, placed.resizable);
  ini.Save();
}

bool RestorePlacement(const core::IniFile& ini, const PlacedWindow& placed) {
  QWidget& window = *placed.window;
  const WindowUnits units(WindowFont());
  const std::optional<core::RestoredPlacement> restored =
      core::ReadPlacement(ini, ToCore(placed.section), placed.resizable);
  if (!restored) return false;
  // Position and size are restored independently; a missing one leaves the window's own.
  if (restored->position) window.move(units.PixelsAcross(restored->position->x), units.PixelsDown(restored->position->y));
  if (restored->size) window.resize(units.Pixels(restored->size->width, restored->size->height));
  // Maximized wins if both are set.
  if (restored->maximized) {
    window.setWindowState(window.windowState() | Qt::WindowMaximized);
  } else if (restored->minimized) {
    window.setWindowState(window.windowState() | Qt::WindowMinimized);
  }
  // A restored size or maximized state alone still returns false.
  return restored->position.has_value();
}

}  // namespace vexbed
