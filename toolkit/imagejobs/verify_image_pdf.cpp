/*
 * Checks a written PDF in two ways at once: a second thread compares the page data with their
 * digests while the calling thread has PDFium load the document and checks its pages. The two
 * entry points differ in how PDFium gets the file: by path, or through a read callback on the
 * descriptor of the job's open stream. Both checks must succeed.
 */
#include "imagejobs/verify_image_pdf.h"

#include <functional>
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
    // Written as !(x > 0) so that a NaN size is refused along with zero and negative ones.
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

// PDFium's reads of the open file, at the offsets it asks for.
int ReadBlock(void* descriptor, unsigned long position, unsigned char* buffer,
              unsigned long size) {
  const int fd = *static_cast<const int*>(descriptor);
  for (unsigned long done = 0; done < size;) {
    const int64_t got = platform::ReadAt(fd, uint64_t{position} + done, buffer + done, size - done);
    // A read may return fewer bytes than asked, so the loop goes on from `done`; an error or the
    // file's end before `size` bytes gives 0, which PDFium takes as failure.
    if (got <= 0) return 0;
    done += static_cast<unsigned long>(got);
  }
  return 1;
}

bool LoadsThroughDescriptorWithItsPages(const ImageJob& job, int fd) {
  FPDF_FILEACCESS access{};
  access.m_FileLen = static_cast<unsigned long>(job.bytes_written);
  access.m_GetBlock = &ReadBlock;
  access.m_Param = &fd;
  // PDFium reads through `access` and `fd` while the document is open; declared last, the document
  // is closed first, before the session ends.
  const EngineSession session;
  const ScopedDocument document(FPDF_LoadCustomDocument(&access, nullptr));
  return document && PageTreeMatches(document.get(), job);
}

// The page data are hashed while PDFium checks the page tree: the digests
// need no engine, and the two reads of the file are independent.
bool DigestsAndTreeMatch(const ImageJob& job, int fd,
                         const std::function<bool()>& tree_matches) {
  auto digests = std::async(std::launch::async, PageDigestsMatch, fd, std::cref(job.pages));
  const bool tree = tree_matches();
  // get() stands first, so the digest thread is waited for even when the tree check has failed.
  return digests.get() && tree;
}

}  // namespace

bool VerifyImagePdfThroughStream(const ImageJob& job) {
  if (!job.output.stream || !FitsReaderInterface(job.bytes_written)) return false;
  const int fd = platform::DescriptorOf(job.output.stream.get());
  return DigestsAndTreeMatch(job, fd, [&] { return LoadsThroughDescriptorWithItsPages(job, fd); });
}

// The file stays open until both reads are done.
bool VerifyImagePdf(const ImageJob& job) {
  const ScopedFile file = OpenForReading(job.output.temp.path());
  if (!file || job.output.temp.path().empty()) return false;
  return DigestsAndTreeMatch(job, platform::DescriptorOf(file.get()),
                             [&] { return LoadsWithItsPages(job); });
}

}  // namespace nv
