// The Linux decoders, chosen by the file's first bytes.
#include <cstdio>

#include "imaging/posix/decoder_backends.h"
#include "platform/reading.h"

namespace nv::imaging {
namespace {

// Passes on just the bytes read, so a 3-byte file is judged on 3 bytes, not on zero padding. The
// position is left after them; the PNG and TIFF decoders seek back to 0 themselves.
Container ContainerOfStream(FILE* stream) {
  uint8_t first[8] = {};
  if (stream == nullptr || !platform::SeekTo(stream, 0)) return Container::kOther;
  const size_t got = std::fread(first, 1, sizeof first, stream);
  return DetectContainer(std::span(first, got));
}

}  // namespace

std::unique_ptr<Decoder> OpenDecoder(const ImageFile& file) {
  switch (ContainerOfStream(file.stream())) {
    case Container::kBmp:
      return OpenBmpDecoder(file.stream());
    case Container::kPng:
      return OpenPngDecoder(file.stream());
    case Container::kTiff:
      return OpenTiffDecoder(file.stream());
    case Container::kOther:
      break;
  }
  // Also reached when the stream is null or cannot seek.
  return nullptr;
}

bool ImagingAvailable() { return true; }

}  // namespace nv::imaging
