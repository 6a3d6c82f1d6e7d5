/*
 * Feeds PDFium from one open file through a read callback, or loads by path when the length does
 * not fit that interface. The callback receives the object's own address, so a source must outlive
 * every document loaded from it.
 */
#include "render/print_source.h"

namespace nv::print {

PrintSource::PrintSource(const std::string& path) : path_(path), file_(path) {
  if (!file_ || !FitsReaderInterface(file_.size())) return;
  access_.m_FileLen = static_cast<unsigned long>(file_.size());
  access_.m_GetBlock = &PrintSource::ReadBlock;
  access_.m_Param = this;
}

int PrintSource::ReadBlock(void* self, unsigned long position, unsigned char* buffer,
                           unsigned long size) {
  // Anything short of the full block is reported as 0, PDFium's sign for a failed read.
  return static_cast<const PrintSource*>(self)->file_.ReadExactlyAt(position, buffer, size) ? 1 : 0;
}

ScopedDocument PrintSource::Load(const EngineSession& session) const {
  if (!FitsReaderInterface(file_.size())) return session.LoadDocument(path_);
  return ScopedDocument(FPDF_LoadCustomDocument(&access_, nullptr));
}

int CountPages(const PrintSource& source) {
  EngineSession session;
  const ScopedDocument document = source.Load(session);
  return document ? FPDF_GetPageCount(document.get()) : 0;
}

}  // namespace nv::print
