// The Linux decoders, chosen by the file's first bytes.
#include <cstdio>

#include "frame/handle_owners.h"
#include "imaging/decoder_backends.h"

namespace nv::imaging {
namespace {

// The file is opened only to look at its start and closed on return; the chosen decoder gets the
// path. One that cannot be opened counts as kOther, so OpenDecoder returns null.
Container ContainerOfFile(const std::string& path) {
  uint8_t first[8] = {};
  const ScopedFile file(std::fopen(path.c_str(), "rbe"));
  if (!file) return Container::kOther;
  const size_t got = std::fread(first, 1, sizeof first, file.get());
  // Passes only the bytes read: a 3-byte file is judged without the zero padding.
  return DetectContainer(std::span(first, got));
}

}  // namespace

std::unique_ptr<Decoder> OpenDecoder(const std::string& path) {
  switch (ContainerOfFile(path)) {
    case Container::kBmp:
      return OpenBmpDecoder(path);
    case Container::kPng:
      return OpenPngDecoder(path);
    case Container::kTiff:
      return OpenTiffDecoder(path);
    case Container::kOther:
      break;
  }
  return nullptr;
}

}  // namespace nv::imaging
