// Text results go into the caller's buffer whole or not at all.
#pragma once

#include <cstdint>
#include <string_view>

namespace nv {

// Copies text and its NUL when they fit into size bytes; otherwise leaves the
// buffer's empty text alone and answers false. Bytes after the NUL are left
// as they were.
bool CopyTextToBuffer(std::string_view text, char* buffer, int32_t size);

}  // namespace nv
