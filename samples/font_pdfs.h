// PDFs whose text needs fonts from outside the file: one page per font
// request, each naming a TrueType font that is not embedded (so PDFium looks
// for a substitute among the installed faces), or with the font file
// embedded.
#pragma once

#include <string>
#include <vector>

namespace nvtest {

struct FontRequestPage {
  std::string base_font;  // e.g. "Arial,Bold"
  int flags = 32;         // font descriptor flags: 1 fixed pitch, 2 serif, 4 symbolic, 32 non-symbolic, 64 italic
  int weight = 400;
};

// One page per request, each with a line of text in that font.
std::string SubstituteFontPdf(const std::vector<FontRequestPage>& pages);

// One page with the same text in a TrueType font embedded from these bytes.
std::string EmbeddedFontPdf(const std::string& font_file);

}  // namespace nvtest
