/*
 * Opens a regular file once and lets PDFium read it in blocks through a callback on that
 * descriptor, so each document loaded from the source shares one open file.
 */
#include "render/print_source.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace nv::print {

PrintSource::PrintSource(const std::string& path) {
  ScopedDescriptor descriptor(open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!descriptor) return;
  struct stat status {};
  if (fstat(descriptor.get(), &status) != 0 || !S_ISREG(status.st_mode)) return;
  descriptor_ = std::move(descriptor);
  access_.m_FileLen = static_cast<unsigned long>(status.st_size);
  access_.m_GetBlock = &PrintSource::ReadBlock;
  // PDFium hands this address back to ReadBlock, so the object must stay in place while a document
  // is open.
  access_.m_Param = this;
}

int PrintSource::ReadBlock(void* self, unsigned long position, unsigned char* buffer,
                           unsigned long size) {
  const int descriptor = static_cast<const PrintSource*>(self)->descriptor_.get();
  unsigned long done = 0;
  while (done < size) {
    const ssize_t got = pread(descriptor, buffer + done, size - done,
                              static_cast<off_t>(position + done));
    if (got < 0 && errno == EINTR) continue;
    // End of file before size bytes also fails: PDFium takes a block whole or not at all.
    if (got <= 0) return 0;
    done += static_cast<unsigned long>(got);
  }
  return 1;
}

ScopedDocument PrintSource::Load(const EngineSession&) const {
  return ScopedDocument(FPDF_LoadCustomDocument(&access_, nullptr));
}

int CountPages(const PrintSource& source) {
  EngineSession session;
  // Declared after the session, so it closes first.
  const ScopedDocument document = source.Load(session);
  return document ? FPDF_GetPageCount(document.get()) : 0;
}

}  // namespace nv::print
