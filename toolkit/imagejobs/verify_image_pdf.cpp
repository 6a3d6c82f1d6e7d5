#include "imagejobs/verify_image_pdf.h"

#include <future>

#include "frame/engine_session.h"
#include "imagejobs/page_digests.h"
#include "imagejobs/read_file.h"

namespace nv {
namespace {

bool PageTreeMatches(FPDF_DOCUMENT document, const ImageJob& job) {
  if (FPDF_GetPageCount(document) != static_cast<int>(job.pages.size())) return false;
  for (size_t i = 0; i < job.pages.size(); ++i) {
    FS_SIZEF size{};
    if (!FPDF_GetPageSizeByIndexF(document, static_cast<int>(i), &size) || !(size.width > 0) ||
        !(size.height > 0)) {
      return false;
    }
  }
  return true;
}

bool LoadsWithItsPages(const ImageJob& job) {
  const EngineSession session;
  const ScopedDocument document = session.LoadDocument(job.output.temp.path());
  return document && PageTreeMatches(document.get(), job);
}

}  // namespace

// The page data are hashed while PDFium checks the page tree: the digests
// need no engine, and the two reads of the file are independent. The file
// stays open until both are done.
bool VerifyImagePdf(const ImageJob& job) {
  const ScopedFile file = OpenForReading(job.output.temp.path());
  if (!file || job.output.temp.path().empty()) return false;
  auto digests = std::async(std::launch::async, PageDigestsMatch, platform::DescriptorOf(file.get()),
                            std::cref(job.pages));
  const bool tree_matches = LoadsWithItsPages(job);
  return digests.get() && tree_matches;
}

}  // namespace nv
