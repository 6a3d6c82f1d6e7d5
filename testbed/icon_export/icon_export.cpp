// Writes the Qt program's icons and logo as Windows resources for the Win32
// program: one .ico per icon name, the logo as a bitmap, and a resource
// script naming each by its file name.
//   vexbed_icon_export FOLDER
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QTextStream>
#include <cstdio>

#include "core/toolbar_icon_names.h"
#include "icon_export/ico_file.h"
#include "shell/icons.h"
#include "viewer/toolbar_icons.h"

namespace {

// The logo's size in pixels: the About picture's 430 x 88 units at two
// pixels per unit, so that it only ever shrinks.
constexpr QSize kLogoPixels(860, 176);

QList<QImage> Pictures(const QIcon& icon) {
  QList<QImage> pictures;
  for (const QSize& size : icon.availableSizes()) pictures << icon.pixmap(size).toImage();
  return pictures;
}

// A resource's name stays unquoted: the resource compiler joins a quoted
// name to the file name that ends the line before.
bool WriteIcon(const QDir& folder, const QString& name, const QIcon& icon, QTextStream& script) {
  if (!vexbed::WriteIcoFile(folder.filePath(name), Pictures(icon))) return false;
  script << name << " ICON \"" << name << "\"\n";
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: vexbed_icon_export FOLDER\n");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  QFile script_file(folder.filePath(QStringLiteral("icons.rc")));
  if (!folder.mkpath(QStringLiteral(".")) || !script_file.open(QIODevice::WriteOnly)) return 1;
  QTextStream script(&script_file);
  bool written = true;
  for (const QString& name : vexbed::ProjectIconNames()) {
    written = written && WriteIcon(folder, name, vexbed::ProjectIcon(name), script);
  }
  for (const vexbed::core::ToolbarPicture picture : vexbed::core::kToolbarPictures) {
    written = written && WriteIcon(folder, QLatin1String(vexbed::core::ToolbarIconName(picture)),
                                   vexbed::ToolbarIcon(picture), script);
  }
  const QString logo = folder.filePath(QStringLiteral("logo.bmp"));
  written = written && vexbed::LogoPicture(kLogoPixels).save(logo, "BMP");
  script << "LOGO BITMAP \"logo.bmp\"\n";
  return written ? 0 : 1;
}
