// An image file opened once, with writers denied where the system can, for
// all the reading of one intake: sniffing, decoding and any fallback read
// this one stream, so they all see the file as it was opened. The Linux
// decoders read the stream; the Windows imaging component, which decodes by
// file name, opens the file by its path beside it (read sharing allows that).
#pragma once

#include <cstdio>
#include <string>
#include <utility>

#include "platform/handle_owners.h"
#include "platform/reading.h"

namespace nv::imaging {

class ImageFile {
 public:
  explicit ImageFile(std::string path)
      : path_(std::move(path)), stream_(platform::OpenForReading(path_)) {}

  // False when the file could not be opened.
  explicit operator bool() const { return stream_ != nullptr; }
  const std::string& path() const { return path_; }
  // Shared by every reader in turn: each seeks to what it reads first.
  FILE* stream() const { return stream_.get(); }

 private:
  std::string path_;
  ScopedFile stream_;
};

}  // namespace nv::imaging
