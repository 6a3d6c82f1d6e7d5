// The viewer's preview files: one new, empty, uniquely named file reserved in
// the system temporary folder, and the two JPEG files beside its name that
// the pages are rendered into in turn, so that the file on screen is never
// the one being written.
#pragma once

#include <string>

namespace vexbed::core {

inline constexpr int kPreviewWidth = 1400;
inline constexpr int kPreviewQuality = 88;
inline constexpr char kPreviewPrefix[] = "NVV";

// The full name of a new empty file in the system temporary folder whose
// name starts with `prefix` (at most 3 characters; "$$$" when empty), or an
// empty text when none could be made. The folder is "." when the system's
// cannot be used. Each platform folder implements it.
std::string ReservePreviewName(const std::string& prefix);

struct PreviewFiles {
  std::string reserved;
  std::string a;  // reserved + "-a.jpg"
  std::string b;  // reserved + "-b.jpg"

  static PreviewFiles Beside(const std::string& reserved);
  bool EitherExists() const;
  // Deletes both previews and the reserved file, each only if it exists.
  void Remove() const;
};

// Which preview is on screen: none before the first page, then A and B in
// turn with every page shown.
enum class FrontSlot { kNone, kA, kB };

inline FrontSlot Flipped(FrontSlot front) { return front == FrontSlot::kA ? FrontSlot::kB : FrontSlot::kA; }
// The file a render writes: never the one on screen.
inline const std::string& BackFile(const PreviewFiles& files, FrontSlot front) {
  return front == FrontSlot::kA ? files.b : files.a;
}
inline const std::string& FrontFile(const PreviewFiles& files, FrontSlot front) {
  return front == FrontSlot::kA ? files.a : files.b;
}

// The NV_ExtractTest command that renders `page` of `pdf` into `jpeg`,
// 1400 pixels wide at quality 88.
std::string RenderCommand(const std::string& pdf, int page, const std::string& jpeg);

}  // namespace vexbed::core
