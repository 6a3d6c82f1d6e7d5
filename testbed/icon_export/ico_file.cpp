/*
 * Builds a whole icon file in memory and writes it in one call. WriteIcoFile gets a picture's
 * bytes from IconImage, appends them to the image block and adds a directory entry with their size
 * and place, so both parts grow in step. Put16 and Put32 write their numbers little-endian
 * whatever the machine's own order.
 */
#include "icon_export/ico_file.h"

#include <QByteArray>
#include <QFile>
#include <QtEndian>

namespace vexbed {

namespace {

constexpr int kDirectoryBytes = 6;
constexpr int kEntryBytes = 16;
constexpr int kBitmapHeaderBytes = 40;
constexpr quint16 kIconResource = 1;
constexpr quint16 kBitsPerPixel = 32;

void Put16(QByteArray& out, quint16 value) {
  const quint16 le = qToLittleEndian(value);
  out.append(reinterpret_cast<const char*>(&le), sizeof le);
}

void Put32(QByteArray& out, quint32 value) {
  const quint32 le = qToLittleEndian(value);
  out.append(reinterpret_cast<const char*>(&le), sizeof le);
}

// The AND mask's rows are padded to 32 bits; alpha decides, so it stays 0.
int MaskBytes(int side) { return ((side + 31) / 32) * 4 * side; }

// A bitmap header of twice the height (colour rows, then the mask), then
// the rows bottom-up in blue-green-red-alpha order.
QByteArray IconImage(const QImage& picture) {
  const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
  // The width stands for the height too, so a picture must be square.
  const int side = argb.width();
  QByteArray out;
  Put32(out, kBitmapHeaderBytes);
  Put32(out, side);
  Put32(out, 2 * side);
  Put16(out, 1);
  Put16(out, kBitsPerPixel);
  for (int field = 0; field < 6; ++field) Put32(out, 0);
  for (int y = side - 1; y >= 0; --y) {
    const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    // 0xAARRGGBB written little-endian puts blue first and alpha last.
    for (int x = 0; x < side; ++x) Put32(out, row[x]);
  }
  out.append(QByteArray(MaskBytes(side), '\0'));
  return out;
}

}  // namespace

bool WriteIcoFile(const QString& path, const QList<QImage>& pictures) {
  QByteArray directory;
  Put16(directory, 0);
  Put16(directory, kIconResource);
  Put16(directory, static_cast<quint16>(pictures.size()));
  QByteArray images;
  // The first image follows the directory: with four pictures at 6 + 4 * 16 = 70. After the loop
  // this is the length of the whole file, which the last line compares with the bytes written.
  quint32 offset = kDirectoryBytes + kEntryBytes * pictures.size();
  for (const QImage& picture : pictures) {
    const QByteArray image = IconImage(picture);
    // A byte cannot hold 256, so the format writes that side as 0.
    const char side = static_cast<char>(picture.width() == 256 ? 0 : picture.width());
    directory.append(side).append(side).append('\0').append('\0');
    Put16(directory, 1);
    Put16(directory, kBitsPerPixel);
    Put32(directory, image.size());
    Put32(directory, offset);
    offset += image.size();
    images.append(image);
  }
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(directory + images) == offset;
}

}  // namespace vexbed
