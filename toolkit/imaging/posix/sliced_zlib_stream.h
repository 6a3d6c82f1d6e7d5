// One zlib stream (RFC 1950) whose data are compressed in slices of a
// bounded size by a whole-buffer compressor (libdeflate), so that only one
// slice and its compressed form are held however long the data run. Each
// slice is compressed on its own (no match reaches back into the one
// before); every slice but the last is turned into non-final blocks ending
// on a byte boundary, like a zlib sync flush, and the next slice's blocks
// follow it: the slices decode as one DEFLATE stream.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

struct libdeflate_compressor;

namespace nv::imaging {

class SlicedZlibStream {
 public:
  // Receives the stream's bytes in order, as each slice is done.
  using Sink = std::function<void(std::span<const uint8_t>)>;

  // `level` is libdeflate's compression level (1 to 12).
  SlicedZlibStream(int level, size_t slice_bytes, Sink sink);
  SlicedZlibStream(const SlicedZlibStream&) = delete;
  SlicedZlibStream& operator=(const SlicedZlibStream&) = delete;
  ~SlicedZlibStream();

  // False when the compressor could not be made or failed.
  bool Add(std::span<const uint8_t> data);
  // Compresses what is left as the final slice and writes the checksum.
  bool Finish();

 private:
  bool CompressSlice(bool final_slice);

  struct CompressorFree {
    void operator()(libdeflate_compressor* compressor) const;
  };
  std::unique_ptr<libdeflate_compressor, CompressorFree> compressor_;
  size_t slice_bytes_;
  Sink sink_;
  std::vector<uint8_t> slice_, compressed_;
  uint32_t adler32_ = 1;
  bool started_ = false;
};

}  // namespace nv::imaging
