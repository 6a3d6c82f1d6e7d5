/*
 * Turns a chosen save name into UTF-8 bytes ending in .pdf, or into an error text with no name.
 */
#include "viewer/rotate_name.h"

#include <QStringEncoder>

namespace vexbed {

namespace {

const QString kExtension = QStringLiteral(".pdf");

}  // namespace

RotatedName RotatedSaveName(const QString& chosen) {
  QString name = chosen;
  while (name.endsWith(QLatin1Char(' '))) name.chop(1);
  // Stateless, so half a surrogate pair at the end counts as an error instead of being held for a
  // next call.
  QStringEncoder to_utf8(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
  QByteArray utf8 = to_utf8(name);
  if (to_utf8.hasError()) return {{}, QStringLiteral("The selected filename could not be encoded as UTF-8.")};
  // Tested after trailing blanks are gone: "Report.PDF " stays "Report.PDF", without a second
  // extension.
  if (name.endsWith(kExtension, Qt::CaseInsensitive)) return {utf8, {}};
  if (utf8.size() + kExtension.size() >= kSaveNameBytes) return {{}, QStringLiteral("The output filename is too long.")};
  return {utf8 + kExtension.toLatin1(), {}};
}

}  // namespace vexbed
