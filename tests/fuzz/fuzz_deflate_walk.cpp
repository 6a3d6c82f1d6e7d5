// The DEFLATE block walk: whatever the bytes, an end it answers lies in the
// last byte after the final block's BFINAL bit, and every stream that zlib
// (as strict as the PDF readers' inflate) decodes to its last byte is one
// it walks. libdeflate is no oracle here: it takes incomplete codes that
// zlib refuses.
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "imaging/posix/deflate_block_walk.h"

namespace {

bool ZlibDecodesToTheLastByte(const uint8_t* data, size_t size) {
  z_stream z{};
  if (inflateInit2(&z, -15) != Z_OK) return false;
  std::vector<uint8_t> out(1 << 16);  // larger outputs are not checked
  z.next_in = const_cast<uint8_t*>(data);
  z.avail_in = static_cast<uInt>(size);
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  const bool decoded = inflate(&z, Z_FINISH) == Z_STREAM_END && z.avail_in == 0;
  inflateEnd(&z);
  return decoded;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto end = nv::imaging::FindDeflateEnd(std::span(data, size));
  if (end && ((end->end_bit + 7) / 8 != size || end->final_block_bit >= end->end_bit ||
              (data[end->final_block_bit / 8] >> (end->final_block_bit % 8) & 1) == 0)) {
    std::abort();
  }
  if (!end && ZlibDecodesToTheLastByte(data, size)) std::abort();
  return 0;
}
