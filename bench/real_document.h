// A real document for the benchmarks: the first pages of source2e.pdf
// (LaTeX's documented sources: 1221 A4 pages, fonts embedded).
#pragma once

#include <optional>
#include <string>

#include "harness.h"

namespace bench {

// Those pages as a document of their own in the scratch folder, taken from
// the installed package or one fetched with apt-get download; nothing when
// neither is possible or qpdf is missing.
std::optional<std::string> RealDocument(const Context& context, int pages);

// The package that carries the document, for skip messages.
inline constexpr const char* kRealDocumentPackage = "texlive-latex-base-doc";

}  // namespace bench
