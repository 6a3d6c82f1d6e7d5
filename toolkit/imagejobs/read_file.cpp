#include "imagejobs/read_file.h"

namespace nv {

bool ReadExactly(FILE* file, std::span<uint8_t> bytes) {
  return std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
}

}  // namespace nv
