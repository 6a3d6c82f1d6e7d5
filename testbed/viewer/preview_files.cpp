/*
 * Reserves a unique name, derives the two preview names from it, and builds the text command that
 * renders a page into one of them.
 */
#include "viewer/preview_files.h"

#include <QDir>
#include <QFileInfo>
#include <cstdlib>
#include <unistd.h>

namespace vexbed {

namespace {

constexpr qsizetype kPrefixChars = 3;
constexpr qsizetype kLongestFolder = 260;

QByteArray TemporaryFolder() {
  const QString folder = QDir::tempPath();
  const QFileInfo info(folder);
  // The fallback is the current folder, given as a relative name that ReservePreviewName() later
  // makes absolute.
  if (folder.size() > kLongestFolder || !info.isDir() || !info.isWritable()) return ".";
  return QFile::encodeName(folder);
}

bool Exists(const QByteArray& path) { return ::access(path.constData(), F_OK) == 0; }

void RemoveIfThere(const QByteArray& path) {
  if (Exists(path)) ::unlink(path.constData());
}

}  // namespace

QByteArray ReservePreviewName(const QByteArray& prefix) {
  const QByteArray used = prefix.isEmpty() ? QByteArray("$$$") : prefix.left(kPrefixChars);
  QByteArray name = TemporaryFolder() + '/' + used + "XXXXXX";
  // mkstemp() replaces the six X characters in place and creates the file, so the name is taken
  // from then on; closing the descriptor leaves the empty file behind.
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return {};
  ::close(fd);
  return QFile::encodeName(QFileInfo(QFile::decodeName(name)).absoluteFilePath());
}

PreviewFiles PreviewFiles::Beside(const QByteArray& reserved) {
  return {reserved, reserved + "-a.jpg", reserved + "-b.jpg"};
}

bool PreviewFiles::EitherExists() const { return Exists(a) || Exists(b); }

// The reserved file goes last, so the name stays taken until both previews have been handled.
void PreviewFiles::Remove() const {
  RemoveIfThere(a);
  RemoveIfThere(b);
  RemoveIfThere(reserved);
}

// Page 3 gives a command such as "in.pdf|3|out-a.jpg|1400|88".
QByteArray RenderCommand(const QByteArray& pdf, int page, const QByteArray& jpeg) {
  return pdf + '|' + QByteArray::number(page) + '|' + jpeg + '|' + QByteArray::number(kPreviewWidth) + '|' +
         QByteArray::number(kPreviewQuality);
}

}  // namespace vexbed
