// The write sink of a copy saved as its source's bytes followed by an update
// section (PDFium's incremental save). The source's bytes go straight to the
// file, read on their way for what the section must agree with; the section
// is held and written mended once the save is done.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "frame/update_section.h"
#include "pdfium_api.h"

namespace nv {

struct UpdateFileWriter : FPDF_FILEWRITE {
  // source_size: the length of the source PDFium copies first.
  UpdateFileWriter(FILE* stream, uint64_t source_size);

  enum class Outcome {
    kWritten,      // the copy and its mended section are written
    kNotMendable,  // the section is not one an update can be made of
    kFailed,       // a write failed
  };
  // Writes the mended section after the save has returned.
  Outcome Finish();

  // Takes the next bytes of the file.
  void Take(std::string_view bytes);

  FILE* stream;
  bool failed = false;

 private:
  void TakeCopy(std::string_view bytes);
  void WriteOut(std::string_view bytes);

  uint64_t copy_left_;
  UpdateSeam seam_;
  // The copy's last bytes: its final startxref, and object headers that
  // straddle two blocks.
  std::string copy_tail_;
  std::string section_;
};

}  // namespace nv
