// One image-to-PDF job between calls: where it goes, the temporary file the
// PDF grows in, what has been written so far and one record per page.
#pragma once

#include <cstdint>
#include <vector>

#include "frame/output_files.h"

namespace nv {

// Where a page's image data lie in the file and what they hash to, so the
// finished file can be read back and compared.
struct PageRecord {
  uint64_t data_offset = 0;
  uint64_t data_length = 0;
  uint64_t digest = 0;
};

// Destroying a job closes its stream and, unless the file was committed,
// deletes the temporary file: OutputFile's members go away in that order.
struct ImageJob {
  OutputFile output;  // resolved output path, temporary sibling, open stream
  // Offset of each object's first byte, by object number; objects 0, 1 and
  // 2 (free entry, catalog, page tree) are written last.
  std::vector<uint64_t> object_offsets = {0, 0, 0};
  std::vector<PageRecord> pages;
  uint64_t bytes_written = 0;  // the file's size, and the offset of the next byte
  // Set while an operation runs and left set by any failure; a closed job
  // only accepts an abort.
  bool closed = false;
};

}  // namespace nv
