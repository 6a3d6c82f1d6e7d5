#include "platform/system_fonts.h"

namespace nv::fonts {

// PDFium's Windows build asks the system's own font table for faces, which
// the system keeps between calls; nothing is scanned, so nothing is served.
void InstallSystemFontHandler() {}

}  // namespace nv::fonts
