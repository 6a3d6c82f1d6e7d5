// The file being printed, opened for reading once. Everything read through
// it (the page count and every page of the job) comes from the file as it
// was opened, so a rename onto its name or an unlink while the dialog is
// open changes nothing that is printed; on Windows writers are also denied.
// A file too long for PDFium's reader interface is loaded by its path
// instead, while the guard stays open, so no writer can change it there
// either.
#pragma once

#include <string>

#include "frame/engine_session.h"
#include "platform/read_guard.h"

namespace nv::print {

class PrintSource {
 public:
  explicit PrintSource(const std::string& path);
  PrintSource(const PrintSource&) = delete;
  PrintSource& operator=(const PrintSource&) = delete;

  // False when the file could not be opened for reading.
  explicit operator bool() const { return static_cast<bool>(file_); }

  // A new document over the open file; the session proves the engine lock
  // is held. Empty when PDFium cannot load it.
  ScopedDocument Load(const EngineSession& session) const;

 private:
  static int ReadBlock(void* self, unsigned long position, unsigned char* buffer,
                       unsigned long size);

  std::string path_;
  platform::ReadGuard file_;
  // PDFium keeps a pointer to this while a document is open.
  mutable FPDF_FILEACCESS access_{};
};

// The page count through the source, in an engine session of its own; below
// 1 on any failure.
int CountPages(const PrintSource& source);

}  // namespace nv::print
