/*
 * Releases what the owner types hold: stdio streams, descriptors and iconv converters.
 */
#include "platform/handle_owners.h"

#include <iconv.h>
#include <unistd.h>

#include <type_traits>

namespace nv {

void FileCloser::operator()(FILE* file) const { std::fclose(file); }

void ScopedDescriptor::Reset(int descriptor) {
  // Zero is a valid descriptor, so only a negative value means none held.
  if (descriptor_ >= 0) close(descriptor_);
  descriptor_ = descriptor;
}

static_assert(std::is_same_v<iconv_t, void*>, "ScopedIconv holds an iconv_t as void*");
void IconvCloser::operator()(void* converter) const { iconv_close(converter); }

}  // namespace nv
