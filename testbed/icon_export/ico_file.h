// Windows icon files (.ico) holding one 32-bit picture with alpha per size,
// as the resource compiler takes them into a program.
#pragma once

#include <QImage>
#include <QList>
#include <QString>

namespace vexbed {

// Writes the pictures (square, at most 256 pixels) into one .ico file.
bool WriteIcoFile(const QString& path, const QList<QImage>& pictures);

}  // namespace vexbed
