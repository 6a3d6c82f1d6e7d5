/*
 * Converts a window's state and geometry to INI entries and back, with positions and sizes scaled
 * by the window font. Saving writes both state flags and, for a normal window, its geometry.
 * Restoring reads all entries first, then applies position, size and state in that order. An entry
 * that is missing or unreadable becomes nullopt, and a pair of numbers is applied whole or not at
 * all.
 */
#include "shell/window_placement.h"

#include <QDir>
#include <QWidget>
#include <optional>

#include "common/window_units.h"
#include "shell/ini_file.h"

namespace vexbed {

namespace {

const QString kMaximize = QStringLiteral("Maximize");
const QString kMinimize = QStringLiteral("Minimize");
const QString kXPos = QStringLiteral("XPos");
const QString kYPos = QStringLiteral("YPos");
const QString kWidth = QStringLiteral("Width");
const QString kHeight = QStringLiteral("Height");

QString YesNo(bool value) { return value ? QStringLiteral("Yes") : QStringLiteral("No"); }

// "Yes" or "No"; anything else is not a valid entry.
std::optional<bool> ReadYesNo(const IniFile& ini, const QString& section, const QString& key) {
  const QString value = ini.Value(section, key).value_or(QString());
  if (value.compare(QLatin1String("Yes"), Qt::CaseInsensitive) == 0) return true;
  if (value.compare(QLatin1String("No"), Qt::CaseInsensitive) == 0) return false;
  return std::nullopt;
}

// A missing key is read as empty text, which toInt() rejects just as it does "12px"; 0 and
// negative numbers are valid.
std::optional<int> ReadNumber(const IniFile& ini, const QString& section, const QString& key) {
  bool ok = false;
  const int value = ini.Value(section, key).value_or(QString()).toInt(&ok);
  if (!ok) return std::nullopt;
  return value;
}

}  // namespace

// The path is absolute, so a later change of the current folder does not redirect a file name
// already handed out.
QString IniFilePath() { return QDir::current().absoluteFilePath(QStringLiteral("Vexbed.INI")); }

void SavePlacement(IniFile& ini, const PlacedWindow& placed) {
  const QWidget& window = *placed.window;
  const WindowUnits units(WindowFont());
  const QString& section = placed.section;
  ini.SetValue(section, kMaximize, YesNo(window.isMaximized()));
  ini.SetValue(section, kMinimize, YesNo(window.isMinimized()));
  if (!window.isMaximized() && !window.isMinimized()) {
    // x() and y() include the window's frame, as move() does, while width() and height() leave it
    // out, as resize() does, so each value is read back on the same terms.
    ini.SetValue(section, kXPos, QString::number(units.UnitsAcross(window.x())));
    ini.SetValue(section, kYPos, QString::number(units.UnitsDown(window.y())));
    if (placed.resizable) {
      ini.SetValue(section, kWidth, QString::number(units.UnitsAcross(window.width())));
      ini.SetValue(section, kHeight, QString::number(units.UnitsDown(window.height())));
    }
  }
  ini.Save();
}

bool RestorePlacement(const IniFile& ini, const PlacedWindow& placed) {
  QWidget& window = *placed.window;
  const WindowUnits units(WindowFont());
  const QString& section = placed.section;
  const std::optional<bool> maximized = ReadYesNo(ini, section, kMaximize);
  const std::optional<bool> minimized = ReadYesNo(ini, section, kMinimize);
  const std::optional<int> x = ReadNumber(ini, section, kXPos);
  const std::optional<int> y = ReadNumber(ini, section, kYPos);
  const std::optional<int> width = ReadNumber(ini, section, kWidth);
  const std::optional<int> height = ReadNumber(ini, section, kHeight);
  if (!maximized) return false;
  if (x && y) window.move(units.PixelsAcross(*x), units.PixelsDown(*y));
  if (placed.resizable && width && height) window.resize(units.Pixels(*width, *height));
  // Maximize wins when both entries say "Yes"; an invalid Minimize entry counts as "No". The flag
  // is added to the present state, so other state bits stay set.
  if (*maximized) {
    window.setWindowState(window.windowState() | Qt::WindowMaximized);
  } else if (minimized.value_or(false)) {
    window.setWindowState(window.windowState() | Qt::WindowMinimized);
  }
  return x && y;
}

}  // namespace vexbed
