// The viewer's preview files: one new, empty, uniquely named file reserved in
// the system temporary folder, and the two JPEG files beside its name that
// the pages are rendered into in turn, so that the file on screen is never
// the one being written.
#pragma once

#include <QByteArray>

namespace vexbed {

// The full name of a new empty file in the system temporary folder whose
// name starts with `prefix` (at most 3 characters; "$$$" when empty), or an
// empty text when none could be made. The folder is "." when the system's
// cannot be used.
QByteArray ReservePreviewName(const QByteArray& prefix);

struct PreviewFiles {
  QByteArray reserved;
  QByteArray a;  // reserved + "-a.jpg"
  QByteArray b;  // reserved + "-b.jpg"

  static PreviewFiles Beside(const QByteArray& reserved);
  bool EitherExists() const;
  // Deletes both previews and the reserved file, each only if it exists.
  void Remove() const;
};

// Which preview is on screen: none before the first page, then A and B in
// turn with every page shown.
enum class FrontSlot { kNone, kA, kB };

inline FrontSlot Flipped(FrontSlot front) { return front == FrontSlot::kA ? FrontSlot::kB : FrontSlot::kA; }
// The file a render writes: never the one on screen.
inline const QByteArray& BackFile(const PreviewFiles& files, FrontSlot front) {
  return front == FrontSlot::kA ? files.b : files.a;
}
inline const QByteArray& FrontFile(const PreviewFiles& files, FrontSlot front) {
  return front == FrontSlot::kA ? files.a : files.b;
}

// The NV_ExtractTest command that renders `page` of `pdf` into `jpeg`,
// 1400 pixels wide at quality 88.
QByteArray RenderCommand(const QByteArray& pdf, int page, const QByteArray& jpeg);

inline constexpr int kPreviewWidth = 1400;
inline constexpr int kPreviewQuality = 88;

}  // namespace vexbed
