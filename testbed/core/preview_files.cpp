/*
 * Derives the two preview names from the reserved one, checks for and deletes those files, and
 * builds the command text for rendering a page.
 */
#include "core/preview_files.h"

#include "core/files.h"

namespace vexbed::core {

PreviewFiles PreviewFiles::Beside(const std::string& reserved) {
  return {reserved, reserved + "-a.jpg", reserved + "-b.jpg"};
}

bool PreviewFiles::EitherExists() const { return FileExists(a) || FileExists(b); }

void PreviewFiles::Remove() const {
  RemoveFileIfThere(a);
  RemoveFileIfThere(b);
  RemoveFileIfThere(reserved);
}

std::string RenderCommand(const std::string& pdf, int page, const std::string& jpeg) {
  // Page 3 of a.pdf into b.jpg gives "a.pdf|3|b.jpg|1400|88".
  return pdf + '|' + std::to_string(page) + '|' + jpeg + '|' + std::to_string(kPreviewWidth) + '|' +
         std::to_string(kPreviewQuality);
}

}  // namespace vexbed::core
