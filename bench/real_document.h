// A real document for the benchmarks: source2e.pdf (LaTeX's documented
// sources: 1221 A4 pages, fonts embedded, many links and bookmarks).
#pragma once

#include <optional>
#include <string>

#include "harness.h"

namespace bench {

// The whole of source2e.pdf: the installed file, or the package unpacked
// into the scratch folder once; nothing when neither is possible.
std::optional<std::string> RealManual(const Context& context);

// Its first pages as a document of their own in the scratch folder, taken from
// the installed package or one fetched with apt-get download; nothing when
// neither is possible or qpdf is missing.
std::optional<std::string> RealDocument(const Context& context, int pages);

// The package that carries the document, for skip messages.
inline constexpr const char* kRealDocumentPackage = "texlive-latex-base-doc";

}  // namespace bench
