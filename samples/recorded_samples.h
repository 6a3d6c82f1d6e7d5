// The image files only the Linux build can make (it has libjpeg, libpng and
// libtiff), carried over to the Windows build, which has none of them: each
// such file is named by a key drawn from what was asked for (the function
// and every argument that shapes its bytes). When NOLVANE_SAMPLE_RECORDS
// names a folder, the Linux build writes every file it makes there under its
// key; the Windows build's functions of the same names read them back from
// that folder.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "samples/image_files.h"

namespace nvtest {

class SampleKey {
 public:
  explicit SampleKey(std::string_view function);
  SampleKey& Add(int64_t value);
  SampleKey& Add(const Picture& picture);
  // 16 hexadecimal digits, the file's name in the folder.
  std::string Name() const;

 private:
  SampleKey& AddBytes(const void* bytes, size_t size);
  uint64_t digest_;
};

SampleKey JpegKey(const Picture& picture, JpegKind kind, int quality);
SampleKey PngKey(const Picture& picture, const PngOptions& options);
SampleKey TiffKey(const std::vector<Picture>& pages, bool with_alpha);
SampleKey PngHeaderKey(uint32_t width, uint32_t height);

// Linux: the bytes made, written under the key first when records are asked for.
std::string Recorded(const SampleKey& key, std::string bytes);

// Windows: the bytes recorded under the key; throws when there are none.
std::string RecordedSample(const SampleKey& key);

}  // namespace nvtest
