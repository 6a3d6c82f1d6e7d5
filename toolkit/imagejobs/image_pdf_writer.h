// The PDF an image job writes, appended front to back to the job's file and
// never re-read or patched while it grows: a 15-byte header when the job
// begins; per page its page object, content stream and image XObject (the
// image data passed through unchanged); at the end the catalog, the page
// tree, a classic cross-reference table and the trailer.
//
// Object numbers: 1 catalog, 2 page tree, and for page i (from 0) 3i+3 the
// page, 3i+4 the image, 3i+5 the content stream. Every operation answers
// false when a write was refused or incomplete; it never throws for that.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "imagejobs/image_job.h"

namespace nv {

// The largest offset the ten digits of a cross-reference entry can hold; the
// file never grows beyond it.
inline constexpr uint64_t kImagePdfByteLimit = 9'999'999'999ull;

struct ImageInfo {
  int32_t width = 0;       // pixels, above 0
  int32_t height = 0;      // pixels, above 0
  int32_t components = 3;  // 1 gray; anything else colour
};

// Writes at the end of the file; refused whole when it would pass the limit.
bool AppendBytes(ImageJob& job, std::span<const uint8_t> bytes);
bool AppendBytes(ImageJob& job, std::string_view text);

// "%PDF-1.7", then a comment of four bytes above 127 so that transfer
// programs treat the file as binary.
bool WriteFileHeader(ImageJob& job);

// Records the current offset for object `number` and writes "N 0 obj".
bool BeginObject(ImageJob& job, uint32_t number);

// The next page's three objects up to the first byte of its image data; the
// caller then appends exactly data_length bytes and calls EndImageStream.
bool WritePageObjects(ImageJob& job, const ImageInfo& info, uint64_t data_length,
                      std::string_view filter);

// Closes the image stream and object and adds the page to the job.
bool EndImageStream(ImageJob& job, const PageRecord& record);

// Catalog, page tree, cross-reference table and trailer.
bool WriteDocumentTail(ImageJob& job);

// v / 100 with two decimals: 59520 gives "595.20", 24 gives "0.24".
std::string FormatHundredths(uint32_t v);

}  // namespace nv
