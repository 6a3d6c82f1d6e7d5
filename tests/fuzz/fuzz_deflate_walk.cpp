// The DEFLATE block walk: whatever the bytes, an end it answers lies in the
// last byte after the final block's BFINAL bit, and every stream that
// libdeflate decodes to its last byte is one it walks to the same end.
#include <libdeflate.h>

#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "imaging/deflate_block_walk.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> stream(data, size);
  const auto end = nv::imaging::FindDeflateEnd(stream);
  if (end && ((end->end_bit + 7) / 8 != size || end->final_block_bit >= end->end_bit ||
              (data[end->final_block_bit / 8] >> (end->final_block_bit % 8) & 1) == 0)) {
    std::abort();
  }
  libdeflate_decompressor* decompressor = libdeflate_alloc_decompressor();
  std::vector<uint8_t> out(1 << 16);
  size_t consumed = 0, produced = 0;
  const bool decoded = libdeflate_deflate_decompress_ex(decompressor, data, size, out.data(), out.size(),
                                                        &consumed, &produced) == LIBDEFLATE_SUCCESS;
  libdeflate_free_decompressor(decompressor);
  if (decoded && consumed == size && !end) std::abort();
  return 0;
}
