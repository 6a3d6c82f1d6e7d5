#include "imagejobs/unchanged_png.h"

namespace nv {

// Debian has no inflate library built for Windows, so the check cannot run
// here: every PNG takes the decoding path through the imaging component,
// which gives the same pixels.
std::optional<PngSize> SizeIfPassingUnchanged(std::span<const uint8_t>) { return std::nullopt; }

bool HeaderMayPassUnchanged(std::span<const uint8_t>) { return false; }

}  // namespace nv
