// The name a rotated copy is saved under: the name chosen in the save
// dialog, with ".pdf" added unless it already ends so in any letter case,
// as the UTF-8 bytes the library reads.
#pragma once

#include <QByteArray>
#include <QString>

namespace vexbed {

inline constexpr qsizetype kSaveNameBytes = 1024;

struct RotatedName {
  QByteArray utf8;  // empty when `refusal` says why there is none
  QString refusal;
};

RotatedName RotatedSaveName(const QString& chosen);

}  // namespace vexbed
