// The Windows build's deleters: only the stdio stream is held there. The
// descriptors belong to the POSIX build (posix/handle_owners.cpp), as do the
// image libraries' handles (imaging/posix/codec_owners.cpp).
#include "platform/handle_owners.h"

namespace nv {

void FileCloser::operator()(FILE* file) const { std::fclose(file); }

}  // namespace nv
