// The real document the benchmarks read: source2e.pdf (LaTeX's documented
// sources: 1221 pages, fonts embedded, many links and bookmarks) from
// Debian's texlive-latex-base-doc, installed or fetched into the scratch
// folder.
#pragma once

#include <optional>
#include <string>

#include "harness.h"

namespace bench {

inline constexpr const char* kManualPackage = "texlive-latex-base-doc";

std::optional<std::string> FindRealManual(const Context& context);

}  // namespace bench
