/*
 * Copies a text result with its NUL, or writes nothing.
 */
#include "frame/output_text.h"

#include <cstring>

namespace nv {

bool CopyTextToBuffer(std::string_view text, char* buffer, int32_t size) {
  // Equal sizes are refused because the NUL needs a byte: 4 bytes of text need size 5.
  if (size <= 0 || text.size() >= static_cast<uint32_t>(size)) return false;
  std::memcpy(buffer, text.data(), text.size());
  buffer[text.size()] = '\0';
  return true;
}

}  // namespace nv
