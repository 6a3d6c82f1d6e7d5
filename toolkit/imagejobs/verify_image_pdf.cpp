#include "imagejobs/verify_image_pdf.h"

#include "frame/engine_session.h"
#include "imagejobs/read_file.h"

namespace nv {
namespace {

bool PagesMatch(FPDF_DOCUMENT document, FILE* file, const ImageJob& job) {
  if (FPDF_GetPageCount(document) != static_cast<int>(job.pages.size())) return false;
  for (size_t i = 0; i < job.pages.size(); ++i) {
    FS_SIZEF size{};
    if (!FPDF_GetPageSizeByIndexF(document, static_cast<int>(i), &size) || !(size.width > 0) ||
        !(size.height > 0)) {
      return false;
    }
    const PageRecord& page = job.pages[i];
    uint64_t digest = 0;
    if (!DigestFileRange(file, page.data_offset, page.data_length, digest) ||
        digest != page.digest) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool VerifyImagePdf(const ImageJob& job) {
  // Declared before the session, so the session ends before the file closes.
  const ScopedFile file = OpenForReading(job.output.temp.path());
  if (!file || job.output.temp.path().empty()) return false;
  const EngineSession session;
  const ScopedDocument document = session.LoadDocument(job.output.temp.path());
  return document && PagesMatch(document.get(), file.get(), job);
}

}  // namespace nv
