// Opaque 8-bit RGB PNG files whose own zlib data can be the page's image
// data: decoding, compositing over white and encoding again would give back
// exactly the same pixels (no transparency to blend, and no gamma or colour
// profile is applied on the decoding path either), so the re-encode is
// skipped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace nv {

struct PngSize {
  uint32_t width = 0, height = 0;
};

// The image's size when every one of these holds, so a PDF reader undoing
// /FlateDecode with the PNG predictors gets exactly the file's pixels;
// empty otherwise:
// - an 8-bit RGB, non-interlaced PNG (colour type 2) within the frame size
//   limits of a job, without a tRNS chunk
//   (or a PLTE, which the decoding path leaves aside anyway);
// - every chunk's name made of letters and its checksum right, no critical
//   chunk but IHDR, IDAT and IEND, the IDAT chunks in one unbroken run;
// - the concatenated IDAT data one zlib stream, ending exactly at their end,
//   whose window covers every distance a reader may meet, inflating to
//   exactly one filtered row per image row, each led by a filter type 0-4.
// Anything else (damaged or merely unusual) is left to the decoding path,
// which refuses a damaged file and one too large as before. Pure; decodes
// every row once. The Windows build, without an inflate library, passes
// nothing through: there every PNG is decoded and encoded again.
std::optional<PngSize> SizeIfPassingUnchanged(std::span<const uint8_t> png);

// The signature and the IHDR chunk up to its interlace byte.
inline constexpr size_t kPngHeaderBytes = 29;

// Whether a PNG starting with these bytes can pass unchanged at all (an
// 8-bit RGB, non-interlaced image), so that every other PNG goes to the
// decoding path without its whole file being read first. Always false where
// nothing passes (the Windows build).
bool HeaderMayPassUnchanged(std::span<const uint8_t> first_bytes);

}  // namespace nv
