#include "shell/window_placement.h"

#include <QDir>
#include <QSettings>
#include <QWidget>
#include <optional>

#include "shell/window_units.h"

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
std::optional<bool> ReadYesNo(const QSettings& ini, const QString& key) {
  const QString value = ini.value(key).toString();
  if (value.compare(QLatin1String("Yes"), Qt::CaseInsensitive) == 0) return true;
  if (value.compare(QLatin1String("No"), Qt::CaseInsensitive) == 0) return false;
  return std::nullopt;
}

std::optional<int> ReadNumber(const QSettings& ini, const QString& key) {
  bool ok = false;
  const int value = ini.value(key).toString().toInt(&ok);
  if (!ok) return std::nullopt;
  return value;
}

}  // namespace

QString IniFilePath() { return QDir::current().absoluteFilePath(QStringLiteral("Vexbed.INI")); }

void SavePlacement(QSettings& ini, const PlacedWindow& placed) {
  const QWidget& window = *placed.window;
  const WindowUnits units(WindowFont());
  ini.beginGroup(placed.section);
  ini.setValue(kMaximize, YesNo(window.isMaximized()));
  ini.setValue(kMinimize, YesNo(window.isMinimized()));
  if (!window.isMaximized() && !window.isMinimized()) {
    ini.setValue(kXPos, units.UnitsAcross(window.x()));
    ini.setValue(kYPos, units.UnitsDown(window.y()));
    if (placed.resizable) {
      ini.setValue(kWidth, units.UnitsAcross(window.width()));
      ini.setValue(kHeight, units.UnitsDown(window.height()));
    }
  }
  ini.endGroup();
  ini.sync();
}

bool RestorePlacement(QSettings& ini, const PlacedWindow& placed) {
  QWidget& window = *placed.window;
  const WindowUnits units(WindowFont());
  ini.beginGroup(placed.section);
  const std::optional<bool> maximized = ReadYesNo(ini, kMaximize);
  const std::optional<bool> minimized = ReadYesNo(ini, kMinimize);
  const std::optional<int> x = ReadNumber(ini, kXPos);
  const std::optional<int> y = ReadNumber(ini, kYPos);
  const std::optional<int> width = ReadNumber(ini, kWidth);
  const std::optional<int> height = ReadNumber(ini, kHeight);
  ini.endGroup();
  if (!maximized) return false;
  if (x && y) window.move(units.PixelsAcross(*x), units.PixelsDown(*y));
  if (placed.resizable && width && height) window.resize(units.Pixels(*width, *height));
  if (*maximized) {
    window.setWindowState(window.windowState() | Qt::WindowMaximized);
  } else if (minimized.value_or(false)) {
    window.setWindowState(window.windowState() | Qt::WindowMinimized);
  }
  return x && y;
}

}  // namespace vexbed
