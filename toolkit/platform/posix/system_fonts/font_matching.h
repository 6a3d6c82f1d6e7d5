// Which installed face serves a font request, chosen exactly as PDFium's own
// Linux font list chooses: the standard fonts' usual substitutes by name,
// fixed lists for Chinese, Japanese and Korean, and otherwise the face whose
// name holds the requested family and whose style fits best.
#pragma once

#include <string>

#include "platform/posix/system_fonts/installed_fonts.h"

namespace nv::fonts {

struct FontRequest {
  int weight = 400;
  bool italic = false;
  int charset = kAnsi;
  int pitch_family = 0;  // PDFium's FXFONT_FF_* bits
  std::string face;
};

// Null when no installed face fits; PDFium then uses its own fonts.
const InstalledFace* MapInstalledFont(const FontList& list, const FontRequest& request);

// The charset PDFium's own list gives for a face: the most specific it
// supports (symbol and CJK first, ANSI last).
Charset MostSpecificCharset(const InstalledFace& face);

// The face with exactly this name, or null.
const InstalledFace* InstalledFaceNamed(const FontList& list, const std::string& name);

}  // namespace nv::fonts
