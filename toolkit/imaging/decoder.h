// Decoding of the image files an image job takes in (BMP, PNG, TIFF), and
// pixel sources that deliver any decoded frame, or a 24-bit bitmap in
// memory, as 32-bit BGRA rows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "imaging/image_file.h"

namespace nv::imaging {

enum class Container { kBmp, kPng, kTiff, kOther };

// The container kind from a file's first bytes (at least 8 are looked at
// when there are that many): "BM", the PNG signature, "II*\0" or "MM\0*".
Container DetectContainer(std::span<const uint8_t> first_bytes);

// How the colour of a BGRA pixel relates to its alpha. Premultiplied colour
// is composited over white as 255 - a + p, which equals the straight-alpha
// result exactly when p was rounded as (c * a + 127) / 255.
enum class Alpha { kStraight, kPremultiplied };

class PixelSource {
 public:
  virtual ~PixelSource() = default;
  virtual uint32_t width() const = 0;
  virtual uint32_t height() const = 0;
  virtual Alpha alpha() const = 0;
  // Rows first_row .. first_row + row_count - 1 as B, G, R, A bytes, rows
  // `stride` bytes apart. False when the pixels cannot be decoded.
  virtual bool ReadBgraRows(uint32_t first_row, uint32_t row_count, uint8_t* out,
                            size_t stride) = 0;
};

class Decoder {
 public:
  virtual ~Decoder() = default;
  virtual Container container() const = 0;
  virtual uint32_t frame_count() const = 0;
  // The frame's size is read here; its pixels only when they are asked
  // for, so a caller can refuse an oversized frame first. Empty when the
  // frame cannot be read or is a kind this module leaves to others (a TIFF
  // with YCbCr samples not coded as JPEG). Frames share the decoder's one
  // stream: read a frame's pixels before asking for another frame (a PNG's
  // are read on from where its header ended).
  virtual std::unique_ptr<PixelSource> Frame(uint32_t index) = 0;
};

// A decoder of a BMP, PNG or TIFF file; empty when the file cannot be read
// or is another kind of file. It reads the file while it lives, so the file
// must outlive it and its frames.
std::unique_ptr<Decoder> OpenDecoder(const ImageFile& file);

// False when there is no imaging component to decode with: on Windows, COM
// cannot be entered on this thread or the imaging factory cannot be made
// (an OpenDecoder that failed for that reason refused no file). The Linux
// build's libraries are always there.
bool ImagingAvailable();

// A 24-bit B, G, R buffer (kept by the caller) as an opaque pixel source.
std::unique_ptr<PixelSource> BitmapFromMemory(const uint8_t* bgr, uint32_t width,
                                              uint32_t height, size_t stride);

}  // namespace nv::imaging
