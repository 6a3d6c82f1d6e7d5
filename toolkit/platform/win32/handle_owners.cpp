// The Windows build's deleters: only the stdio stream is held there. The
// descriptors and the Linux libraries' handles belong to the POSIX build
// (platform/posix/handle_owners.cpp).
#include "platform/handle_owners.h"

namespace nv {

void FileCloser::operator()(FILE* file) const { std::fclose(file); }

}  // namespace nv
