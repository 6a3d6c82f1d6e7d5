// The cross-reference table at the end of a saved document. PDFium writes one
// subsection per run of object numbers it kept, so a document that came from
// a file with object streams or freed objects gets a table with gaps; a file
// that was never updated incrementally must have a single subsection from
// object 0, and poppler rebuilds the table of any other such file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nv {

// The last "xref" table of a file begins after this: a line end, then the
// keyword and its line end as PDFium writes them.
inline constexpr std::string_view kCrossReferenceStart = "\nxref\r\n";

// For the end of a file from its "xref" keyword on (the table, "trailer", its
// dictionary, "startxref", its offset and "%%EOF"): the same end with the
// table joined into one subsection from object 0, every object number
// missing from it added as a free entry and every free entry linked into the
// list that object 0 heads. Nothing when the table already is one such
// subsection, or when it is not a table in the form PDFium writes (then the
// end is kept as it was).
std::optional<std::string> JoinedCrossReference(std::string_view file_end);

}  // namespace nv
