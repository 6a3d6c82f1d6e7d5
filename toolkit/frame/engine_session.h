// All PDFium work of the process runs inside an EngineSession: the engine
// lock is held and the library initialised for the whole of an export's PDF
// work, and destroyed again before the export returns, so no engine state
// outlives a call.
#pragma once

#include <cstdint>
#include <limits>
#include <mutex>
#include <string>

#include "frame/pdfium_owners.h"
#include "platform/process_lock.h"

namespace nv {

// The process-wide engine lock: constant-initialised, never destroyed, not
// recursive. Exposed so tests can see that it is free.
platform::ProcessLock& EngineLock();

// PDFium's reader interface (FPDF_FILEACCESS) counts in unsigned long, 32
// bits on Windows: a file of another size is loaded by its path instead.
constexpr bool FitsReaderInterface(uint64_t size) {
  return size <= std::numeric_limits<unsigned long>::max();
}

class EngineSession {
 public:
  EngineSession();
  EngineSession(const EngineSession&) = delete;
  EngineSession& operator=(const EngineSession&) = delete;

  // Opens a document by its UTF-8 path, always without a password; empty
  // when PDFium cannot load it.
  ScopedDocument LoadDocument(const std::string& utf8_path) const;

 private:
  // Members, in order: the lock is taken before the library starts and
  // released after it is destroyed, also when the constructor body throws.
  struct InitialisedLibrary {
    InitialisedLibrary();
    ~InitialisedLibrary();
  };
  std::lock_guard<platform::ProcessLock> lock_;
  InitialisedLibrary library_;
};

}  // namespace nv
