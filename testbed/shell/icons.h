// The program's own icons, drawn in code: a coloured tile with a short
// glyph per icon name the windows ask for ("pdf.ico", "exit.ico", ...).
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringList>

namespace vexbed {

// An empty icon for a name the set does not know.
QIcon ProjectIcon(const QString& name);

// The names of every icon of the set, in the order it holds them.
QStringList ProjectIconNames();

// The maker's picture at the top of the About window.
QPixmap LogoPicture(const QSize& size);

}  // namespace vexbed
